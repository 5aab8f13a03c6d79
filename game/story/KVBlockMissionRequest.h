// The missions a story block asks for: a "MissionEvent" requests the fixed
// mission of its event id for the contact the table of events names (a
// story contact, a built-in negative contact, or the player's own contact),
// some of them accepted at once; a "MissionConfigEvent" requests the
// MissionConfig group of its event id for the story contact its head row
// names. The mission factory sits above this layer and is installed at
// launch; until it is, the block player passes such blocks over.
#pragma once

class KVBlockZoneHost;
class KVEGameContactModel;
class KVRegionMapBase;

class KVBlockMissionRequest {
public:
    // Builds and stores one mission (request kind, id) for the contact, in
    // the zone host's zone or none; its _id, 0 when nothing was built.
    using MissionMaker = int (*)(KVRegionMapBase* regionMap, KVBlockZoneHost* zoneHost, int contactId, int requestKind,
                                 int id);
    // Installs the builder (null removes it).
    static void installMissionMaker(MissionMaker maker);
    static bool canRequest();

    // The mission of a "MissionEvent" block; its _id, 0 when the event's
    // state test says no or nothing was built. contact is the player's.
    static int requestFixedMission(KVRegionMapBase* regionMap, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                                   int eventId);
    // The mission of a "MissionConfigEvent" block; 0 when the group has no
    // head row or nothing was built.
    static int requestConfigMission(KVRegionMapBase* regionMap, int groupId);
};
