// The ship fight a "ShipCombatEvent" block asks for: the opponent's ship of
// the BlockShipCombat row, the pending-combat row that points at it, and the
// counters of ship fights the captain has been drawn into. The fight itself
// starts when the screen below the block player shows again and hands the
// row to the combat router. The ship is built by the opponent generator,
// installed at launch; until it is, no fight can be asked for and the block
// player passes such blocks over.
#pragma once

#include <string>

class KVRegionMapBase;
class KVXBlockEngineDelegate;

class KVBlockShipCombat {
public:
    // What the opponent generator is asked for: the ship's AI type, its
    // faction, its level, the names the story gives it (empty: generated)
    // and the story it belongs to. The generator adds whether the encounter
    // under way came from a rumor, which only the running game knows.
    struct Opponent {
        int aiType = 0;
        int factionId = 0;
        int level = 0;
        std::string shipName;
        std::string captainName;
        int storyId = 0;
    };
    // Builds and stores the opponent's ship; its _id, 0 when none.
    using ShipMaker = int (*)(KVRegionMapBase* regionMap, const Opponent& opponent);
    // Installs the generator (null removes it).
    static void installShipMaker(ShipMaker maker);
    static bool canRequest();

    // The pending combat's hostilityIndex: the Coalition patrol (row 27)
    // hails before it fires, every other story ship is hostile at once.
    static int hostilityFor(int blockShipCombatId);

    // Builds the opponent of the BlockShipCombat row, writes the pending
    // combat against it and raises the fight counters. The pending combat's
    // _id; 0 when the row is missing, no generator is installed or it
    // built no ship.
    static int request(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockShipCombatId);
};
