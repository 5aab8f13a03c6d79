// The cargo an enemy ship carries into the fight: two or three batches of
// goods by its AI type (and by how the story stands for some of them), and
// a rumor batch of luxury goods after a rumored encounter. Used by the ship
// generator once the ship's holds are known.
#pragma once

class KWGGameDb;

class KVOpponentCargo {
public:
    struct Hold {
        int shipId;
        int aiType;
        int factionId;
        int holds;         // the ship's holdsCargo
        bool traderCargo;  // a trading AI type's third batch
        bool rumorEncounter;
    };

    // Stores the batches with addShipCargo.
    static void load(KWGGameDb* gameDb, const Hold& hold);
};
