// The blockades and captures, types 300 to 307: the ship blockades a world of
// the rival from orbit to lure out and kill an officer, to wreck the rival's
// commerce at two or three worlds, or to catch a ship whose captain, cargo or
// prisoner is then taken back to the contact's side. The battle step carries
// its opponent's character type in altCount.
#pragma once

class KVMissionFactory;

class KVBlockadeTemplates {
public:
    // Builds the blockade of the type (300 to 307) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
