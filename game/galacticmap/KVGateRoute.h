// The gate route the galactic map plots for the autopilot: a breadth-first
// search over the galaxy's active gates, from the ship's quadrant to the
// quadrant the player chose, stored as the GamePathStep rows the region map
// then flies. Search nodes stand on the quadrants' tiles of the galactic
// map, so the quadrant rows must carry the tiles the map gave them. The
// galactic map runs it; the quadrant panel also shows its jump counts.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCDictionary;
}

class KWGGameDb;

class KVGateRoute {
public:
    // How a plot ended.
    enum class Outcome {
        SameQuadrant,  // start and target share the tile: the stored route is left as it was
        Found,         // the new route is stored
        NoRoute        // no route over active gates: the stored route is left as it was
    };

    // Replaces the stored route by the one from the start quadrant (on
    // startTile) to the active quadrant on targetTile. activeQuadrants maps
    // quadrant id to its KVEMapQuadrantModel; quadrants not in it are never
    // entered. path receives the quadrant ids after the start, in travel
    // order (empty unless Found).
    static Outcome plot(KWGGameDb* gameDb, engine::CCDictionary* activeQuadrants, int startQuadrantId,
                        const engine::CCPoint& startTile, const engine::CCPoint& targetTile, std::vector<int>& path);

    // The search alone; false when the target cannot be reached within the
    // depth limit.
    static bool search(KWGGameDb* gameDb, engine::CCDictionary* activeQuadrants, int startQuadrantId,
                       const engine::CCPoint& startTile, const engine::CCPoint& targetTile, std::vector<int>& path);

    // The jump count the player sees for a stored route length (quadrants on
    // the route, both ends counted; 0 for the same quadrant, -1 for none).
    static std::string jumpsText(int routeLength);

    // The deepest level the search may reach.
    static const int kMaxRouteDepth = 100;
};
