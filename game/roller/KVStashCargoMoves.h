// The cargo moves of a landing zone's hidden stash: loading stash batches
// into the ship's hold and hiding hold batches in the stash, one batch, part
// of one, or every listed batch at once. Each move writes the save database
// at once and keeps the ship's cached cargo count in step; committing is the
// caller's. The stash screen (KVZoneStashPut) runs its commands through it.
//
// The cost basis moves with the goods: a whole batch takes its whole cost,
// part of one takes the average unit cost times the units, and what stays
// keeps the rest, so no credit of the basis is lost to rounding.
#pragma once

namespace engine {
class CCArray;
}  // namespace engine

class KVEShipCargoModel;
class KVMapShipSprite;
class KWGGameDb;

class KVStashCargoMoves {
public:
    // What "Claim All" did: units loaded, whether every listed batch fitted
    // whole.
    struct ClaimAllResult {
        int unitsMoved = 0;
        bool allFit = true;
    };

    // Moves for the stash of the zone, dated turn.
    KVStashCargoMoves(KWGGameDb& gameDb, KVMapShipSprite& ship, int zoneId, int turn);

    // Queries of a batch: its average unit cost (0 for no units), and the
    // share of its cost that n of its units carry.
    static int averageCost(int count, int cost);
    static int movedCost(int count, int cost, int n);
    // Room left in the hold, never below 0.
    int freeHold();

    // Loads n units (1 to its count) of a stash batch as the stash list
    // shows it (its id the stash row's) into the hold.
    void claim(KVEShipCargoModel* stashBatch, int n);
    // Hides n units (1 to its count) of a hold batch in the stash.
    void hide(KVEShipCargoModel* holdBatch, int n);
    // Hides every batch of the list; answers the units moved.
    int hideAll(engine::CCArray* holdBatches);
    // Loads the stash batches of the list in order while the hold has room,
    // splitting the one that overflows.
    ClaimAllResult claimAll(engine::CCArray* stashBatches);

private:
    KWGGameDb& m_gameDb;
    KVMapShipSprite& m_ship;
    int m_zoneId;  // the stash's zone
    int m_turn;    // the date of new stash rows
};
