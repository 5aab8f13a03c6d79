// Missions of the 4000 range: carrying a smuggler to an independent zone
// (4036); the vendetta between a pirate and a merchant (story contact 4042),
// hunting the pirate's captains for the merchant's side (4041) or spying out
// the merchant's corruption for the pirate (4045); and an expedition against
// pirates who dig out a xeno structure where the mission starts (4200).
#pragma once

class KVMissionFactory;

class KVSmugglerCorsairMissions {
public:
    static void buildSmugglersFlight(KVMissionFactory& factory);  // 4036
    static void buildVengefulCorsair(KVMissionFactory& factory);  // 4041
    static void buildVengeanceBait(KVMissionFactory& factory);    // 4045
    static void buildPirateDig(KVMissionFactory& factory);        // 4200
};
