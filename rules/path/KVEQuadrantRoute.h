// The captain's gate route: the fewest-jumps chain of quadrants from a start
// quadrant to a target, found over the galaxy's active gates and stored as
// the GamePathStep rows that the region map then flies leg by leg.
// The region map controller's route planner runs it.
#pragma once

class KVEGameShipModel;
class KWGGameDb;

class KVEQuadrantRoute {
public:
    // Replaces the stored route with the one from startQuadrantId to
    // targetQuadrantId (plus a world step when worldId is above 0) and clears
    // the ship's destination tile in memory (ship may be null). Returns the
    // number of quadrants on the route counting both ends, or -1 when the
    // target cannot be reached; the old route is gone either way.
    static int plan(KWGGameDb* gameDb, KVEGameShipModel* ship, int targetQuadrantId, int worldId, int startQuadrantId);

    // The deepest node the search may make before it gives up.
    static const int kMaxDepth = 99;
};
