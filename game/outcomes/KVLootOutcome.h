// The rules of looting the beaten ship's hold, apart from the loot screen:
// units of a batch moved into the other hold, the whole enemy hold claimed
// dearest goods first, units dumped out of the airlock. Each move writes the
// batches to the save at once; loot taken from the enemy is counted against
// the cargo the victory found aboard her, raises the looting score and, once
// per victory, costs reputation with her faction (one draw), and is reported
// as a "Cargo Looted" row. It works on the victory's tally and includes no
// engine node and no UI header, so it runs on a launched game without a
// stage.
#pragma once

#include <vector>

#include "game/outcomes/KVVictoryOutcome.h"

class KVEShipCargoModel;

// The two holds the loot moves between.
struct KVLootHolds {
    int ourShipId = 0;
    int enemyShipId = 0;
    int ourCapacity = 0;    // our hold's room in units
    int enemyCapacity = 0;  // the enemy hold's, from her sound compartments
};

class KVLootOutcome {
public:
    KVLootOutcome(const KVVictoryOutcomeSetup& victory, const KVLootHolds& holds) : victory(victory), holds(holds) {}

    // Up to units of a batch into the other hold: ours when looting, hers
    // otherwise. False, with nothing written, when that hold is full.
    bool moveBatch(KVEShipCargoModel* batch, int units, bool looting);
    // The batches into our hold, dearest first by base price (ties in the
    // order given), while it has room; the last may be split. False when a
    // batch was left for want of room.
    bool claimAll(std::vector<KVEShipCargoModel*> batches);
    // Up to units of a batch thrown out of our hold or hers.
    void dumpBatch(KVEShipCargoModel* batch, int units, bool ours);

private:
    void transferBatch(KVEShipCargoModel* batch, int units, bool looting);
    // The rest of a batch keeps its share of the cost.
    void lowerBatch(KVEShipCargoModel* batch, int units);
    void accountLoot(KVEShipCargoModel* batch, int units);

    KVVictoryOutcomeSetup victory;
    KVLootHolds holds;
};
