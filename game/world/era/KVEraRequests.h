// The story's requests to the parts of the game that build missions and
// combats: a contact's story mission (offered, or accepted at once), the
// removal of a type's missions, and ship and crew combats that the map
// starts at its next pending-combat check. The mission builder and the
// makers of an opponent's ship and crew are installed by the subsystems
// that own them; until they are, a request that needs one writes nothing
// and is logged.
#pragma once

#include <initializer_list>

class KVRegionMap;

class KVEraRequests {
public:
    // Builds and stores the fixed story mission as offered by the contact
    // (_id, or a negative contact id of the story); its _id, 0 when none.
    using MissionMaker = int (*)(KVRegionMap& map, int contactId, int missionTemplate);
    // Builds and stores the mission of a MissionConfig group offered by the
    // contact (_id); its _id, 0 when none.
    using ConfigMissionMaker = int (*)(KVRegionMap& map, int contactId, int groupId);
    // Builds and stores an opponent ship of the faction; its id, 0 when none.
    using CombatShipMaker = int (*)(KVRegionMap& map, int factionId, int level);
    // Stores the enemy party of the pending crew combat.
    using CombatCrewMaker = void (*)(KVRegionMap& map, int crewTypeId, int factionId, int level, int pendingId);

    static void installMissionMaker(MissionMaker maker);
    static void installConfigMissionMaker(ConfigMissionMaker maker);
    static void installCombatShipMaker(CombatShipMaker maker);
    static void installCombatCrewMaker(CombatCrewMaker maker);

    explicit KVEraRequests(KVRegionMap& map) : map(map) {}

    // The story mission offered by the contact; accepted at once on request
    // (its steps then known). Its _id; 0 when nothing was built.
    int storyMission(int missionTemplate, int contactId, bool acceptAtOnce);
    // The mission of the group's first MissionConfig row with option 1,
    // offered by the story contact the row names (option 2); its _id, 0
    // when the group has no such row or nothing was built.
    int configMission(int groupId);
    // The first mission of each type (offered or accepted), in order.
    void dropMissions(std::initializer_list<int> types);
    // The first still-offered mission of each type, in order.
    void dropOfferedMissions(std::initializer_list<int> types);
    // A ship combat against the faction with its win, draw and loss blocks;
    // the pending combat's _id, 0 when none was stored.
    int shipCombat(int factionId, int winBlock, int drawBlock, int lossBlock);
    // A crew combat from a BlockCrewCombat row; the pending combat's _id,
    // 0 when none was stored.
    int crewCombat(int blockCrewCombatId, int missionStepId);

private:
    KVRegionMap& map;
};
