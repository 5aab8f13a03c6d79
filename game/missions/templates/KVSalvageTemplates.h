// The salvage missions, types 440 to 446, offered about a planet rumor of a
// wreck in orbit (a derelict hive, an abandoned station or orbital, an orbital
// disaster or construction): salvage teams pick over the wreck, hunt what
// hides in it, or fight for it. The wreck's words come from the rumor's type
// and id, so one rumor always reads the same.
#pragma once

class KVMissionFactory;

class KVSalvageTemplates {
public:
    // Builds the salvage mission of the type (440 to 446) into the factory's
    // mission; without a planet rumor there is no wreck, and the mission
    // becomes the default secret message.
    static void build(KVMissionFactory& factory, int missionType);
};
