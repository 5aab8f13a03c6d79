// The open gates of one galaxy, read from its map database once: for each
// quadrant, the quadrants an open gate joins it to, in the order the
// database lists them. The route rows of a generator run take one search
// per pair of active quadrants, so those searches walk this copy instead of
// asking the database at every step.
#pragma once

#include <unordered_map>
#include <vector>

class KWGMapDb;

class QuadrantGateGraph {
public:
    // Creation: reads the open gates of the map's database.
    explicit QuadrantGateGraph(KWGMapDb& map);

    // The jump count (quadrants on the route, both ends included) of the
    // shortest route over open gates, or -1 when there is none or it would
    // be deeper than 99 jumps. Among equally short routes the search keeps
    // the database's order, so it answers exactly as a search that reads
    // the neighbours from the database step by step.
    int routeLength(int targetQuadrantId, int startQuadrantId) const;

private:
    // Index of the quadrant in m_neighbours, added when new.
    int indexOf(int quadrantId);

    std::unordered_map<int, int> m_index;        // quadrant id -> its index in m_neighbours
    std::vector<std::vector<int>> m_neighbours;  // neighbour indices of each quadrant, in database order
};
