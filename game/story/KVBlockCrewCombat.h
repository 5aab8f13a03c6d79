// The crew fight a "CrewCombatEvent" block asks for: a pending-combat row of
// the BlockCrewCombat row's fight, with the enemy party written for it, and
// the counters of fights the captain has been drawn into. The fight itself
// starts when the screen below the block player shows again and finds the
// row. The enemy party is written by the opponent builder of the combat
// screens, installed at launch; until it is, no fight can be asked for and
// the block player passes such blocks over.
#pragma once

class KVRegionMapBase;
class KVXBlockEngineDelegate;

class KVBlockCrewCombat {
public:
    // Writes the enemy party of the pending combat pendingId: crew type,
    // faction, level and story id of the fight.
    using PartyMaker = void (*)(KVRegionMapBase* regionMap, int crewTypeId, int factionId, int level, int pendingId,
                                int storyId);
    // Installs the builder (null removes it).
    static void installPartyMaker(PartyMaker maker);
    static bool canRequest();

    // The faction of the enemy party: the row's own, else (-1) the zone's
    // when the fight starts in a zone (zoneFactionId not -1), else the
    // region map's local faction.
    static int partyFaction(int rowFactionId, int zoneFactionId, int localFactionId);
    // The party's level: (bonus / 100 + 1) x the encounter level, in single
    // precision, truncated.
    static int partyLevel(int challengeLevelBonus, int encounterLevel);

    // Writes the pending combat of the BlockCrewCombat row and its party,
    // and raises the fight counters. The pending combat's _id; 0 when the
    // row is missing or no builder is installed.
    static int request(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockCrewCombatId,
                       int zoneFactionId);
};
