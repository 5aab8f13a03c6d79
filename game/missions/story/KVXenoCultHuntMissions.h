// The hunts against the roviru xenoforms and those who trade with them
// (701 to 706): burning a fallen spore, sweeping wilderness worlds,
// destroying xeno ships, hunting a smuggler of live xeno artifacts and
// wiping out a cult cell. The closing fight of 701 to 704 pays three times.
#pragma once

class KVMissionFactory;

class KVXenoCultHuntMissions {
public:
    static void buildSporeHunt(KVMissionFactory& factory);           // 701
    static void buildExterminationSweep(KVMissionFactory& factory);  // 702
    static void buildShipHunt(KVMissionFactory& factory);            // 703, 704
    static void buildWildsHideaway(KVMissionFactory& factory);       // 705
    static void buildUncoverTheCell(KVMissionFactory& factory);      // 706
};
