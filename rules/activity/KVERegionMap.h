// The tile grid of a screen that shows a tile map, as the figures walking on
// it see it: tile-to-position conversion, the entry test and the neighbour
// list of the route search, and the notice that a walk has ended. Walking
// sprites keep a plain pointer to it; the region map scene implements it.
#pragma once

#include "engine/CCGeometry.h"

namespace engine {
class CCPointArray;
}

class KVERegionMap {
public:
    virtual ~KVERegionMap() = default;

    // Queries (a tile is a point of whole column and row numbers)
    // The node position of the tile's centre.
    virtual engine::CCPoint positionForTile(const engine::CCPoint& tile) = 0;
    // True when the tile may be entered: on the map, not in one of the two
    // exclusion sets (unless ignoreLayers) and walkable by its properties.
    // Walking figures pass ignoreLayers false.
    virtual bool isTileWithinMap(const engine::CCPoint& tile, bool ignoreLayers) = 0;
    // The walkable neighbour tiles of a tile, autoreleased.
    virtual engine::CCPointArray* passableNeighbours(const engine::CCPoint& tile) = 0;

    // Notices
    // Told whenever a figure's walk ends, refused or finished.
    virtual void onSpriteStopped() = 0;
};
