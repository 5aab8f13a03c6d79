// The cargo runs, types 7 to 14: a package carried for the offering contact,
// openly or by stealth, to a world of the contact's own faction or of its
// rival. Pick-up-and-deliver runs (7, 9, 10, 11, 14) fetch the package at
// one zone and hand it over at another; load-and-deliver runs (8, 12, 13)
// take it aboard at once (a mission item) and deliver it at one zone.
#pragma once

class KVMissionFactory;

class KVCargoRunTemplates {
public:
    // Builds the run of the type (7 to 14) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
