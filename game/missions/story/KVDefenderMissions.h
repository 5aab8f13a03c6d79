// The defender missions of the Vozezeri pirate story (660 to 671): guarding
// the shipping lanes of a rumored quadrant (Orbital Watchdog, 661), escorting
// shipments at three systems (Mobile Defender, 665) and capturing a pirate
// champion (Corsair Champion, 666). The other ids reserve their mission type
// and build nothing more.
#pragma once

class KVMissionFactory;

class KVDefenderMissions {
public:
    // 660, 662 to 664 and 667 to 671: the type alone.
    static void buildReserved(KVMissionFactory& factory);
    static void buildOrbitalWatchdog(KVMissionFactory& factory);
    static void buildMobileDefender(KVMissionFactory& factory);
    static void buildCorsairChampion(KVMissionFactory& factory);
};
