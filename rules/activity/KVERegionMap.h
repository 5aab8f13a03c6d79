// The tile grid of a screen that shows a TMX tile map (the region map is the
// one in the game). It converts between tiles (whole column and row, row 0
// at the top) and positions (map-node points, origin bottom left), tests
// whether a tile lies on the map or may be entered by its tile properties
// and two blocking layers, lists neighbour tiles in five patterns, reads
// tile properties, picks the nearest of a list of points and shows short
// floating texts. Walking figures keep a plain pointer to it (they convert,
// test and list tiles through it and call its entry and arrival hooks); the
// owner implements the hooks and sets the layers when it builds a map.
#pragma once

#include <cstdint>
#include <set>

#include "engine/CCGeometry.h"

namespace engine {
class CCDictionary;
class CCPointArray;
class CCTMXLayer;
class CCTMXObjectGroup;
class CCTMXTiledMap;
}  // namespace engine

class KVERegionMap {
public:
    KVERegionMap() = default;
    KVERegionMap(const KVERegionMap&) = delete;
    KVERegionMap& operator=(const KVERegionMap&) = delete;

    // Hooks of the owner. The first two pause and resume its action queue.
    virtual void resumeActionQueue() = 0;
    virtual void pauseActionQueue() = 0;
    // A walking figure asks before each step whether it may enter.
    virtual bool canSpriteEnter(const engine::CCPoint& position, int spriteId) = 0;
    // Spare hooks nothing in the game calls.
    virtual int gridQueryHook() = 0;
    virtual void gridNoticeHook() = 0;
    virtual void gridSpareHook() = 0;
    // A figure reports the tile where it stopped.
    virtual void spriteArrived(const engine::CCPoint& tile, int spriteId) = 0;
    // The owner's camera.
    virtual void centerMapOn(const engine::CCPoint& position, bool immediate, bool follow) = 0;

    // Tiles and positions (truncated toward zero).
    virtual engine::CCPoint tileToPosition(const engine::CCPoint& tile);  // the tile's centre
    virtual engine::CCPoint positionToTile(const engine::CCPoint& position);

    // Entry tests (flags are read on their lowest bit).
    virtual bool isTileWithinMap(const engine::CCPoint& tile, bool ignoreLayers);
    virtual bool isTileOnMap(const engine::CCPoint& tile, bool ignoreMarkers);
    virtual bool isTileInsideMap(const engine::CCPoint& tile);

    // Neighbour lists: new autoreleased arrays of tiles in the pattern's
    // order (pattern clamped to 0..4).
    virtual engine::CCPointArray* passableNeighbours(const engine::CCPoint& tile);
    virtual engine::CCPointArray* passableNeighbours(const engine::CCPoint& tile, bool ignoreLayers);
    virtual engine::CCPointArray* passableNeighbours(const engine::CCPoint& tile, bool ignoreLayers, int pattern);
    // As passableNeighbours, leaving out the excluded tiles.
    virtual engine::CCPointArray* passableNeighboursExcept(const engine::CCPoint& tile, bool ignoreLayers, int pattern,
                                                           const std::set<std::pair<int, int>>& excluded);
    virtual engine::CCPointArray* walkableNeighbours(const engine::CCPoint& tile, int pattern);
    // Tiles whose marker GID is 1..4 (low) or 5 and up (high), the tile
    // itself tried first.
    virtual engine::CCPointArray* lowMarkedTilesAround(const engine::CCPoint& tile, int pattern);
    virtual engine::CCPointArray* highMarkedTilesAround(const engine::CCPoint& tile, int pattern);

    // Tile properties of the property layer's GID at the tile.
    virtual bool tilePropertyEquals(const engine::CCPoint& tile, const char* key, int value);
    virtual bool tileHasProperty(const engine::CCPoint& tile, const char* key);
    virtual int32_t tilePropertyInt(const engine::CCPoint& tile, const char* key);  // -99 when absent

    // Whether the tile lies on the map (columns x rows).
    virtual bool containsTile(const engine::CCPoint& tile);
    // The index of the point nearest to position, ties settled by coin
    // tosses; -1 when none is nearer than 5999.
    virtual int32_t nearestPointIndex(const engine::CCPoint& position, engine::CCPointArray* points);
    // A label that fades in, stays 1.5 s, fades out and removes itself.
    virtual void showFloatingText(const char* text, const engine::CCPoint& position, const char* fontFile);

    // The map and its layers (not retained; setters only store).
    virtual engine::CCTMXTiledMap* getTileMap();
    virtual void setTileMap(engine::CCTMXTiledMap* tileMap);
    virtual engine::CCTMXLayer* getPropertyLayer();
    virtual void setPropertyLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXLayer* getBlockLayer();
    virtual void setBlockLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXLayer* getMarkerLayer();
    virtual void setMarkerLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXLayer* getTerrainLayer();
    virtual void setTerrainLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXLayer* getSpareLayer();
    virtual void setSpareLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXLayer* getBlocksLayer();
    virtual void setBlocksLayer(engine::CCTMXLayer* layer);
    virtual engine::CCTMXObjectGroup* getBlocksObjects();
    virtual void setBlocksObjects(engine::CCTMXObjectGroup* group);

protected:
    // No virtual destructor: owners are destroyed through their own type.
    ~KVERegionMap() = default;

private:
    enum class NeighbourTest { Passable, PassableExcept, Walkable, LowMarked, HighMarked };
    engine::CCPointArray* collectNeighbours(const engine::CCPoint& tile, int pattern, NeighbourTest test,
                                            bool ignoreLayers, const std::set<std::pair<int, int>>* excluded);
    bool neighbourPasses(const engine::CCPoint& candidate, NeighbourTest test, bool ignoreLayers,
                         const std::set<std::pair<int, int>>* excluded);
    // The GID of a layer at a tile; 0 without the layer or off the layer.
    static int gidAt(engine::CCTMXLayer* layer, const engine::CCPoint& tile);
    // The tile properties of the property layer's GID at a tile, or null.
    engine::CCDictionary* propertiesAt(const engine::CCPoint& tile);
    engine::CCDictionary* propertiesOf(int gid);

    engine::CCTMXTiledMap* tileMap = nullptr;           // the map; null until built
    engine::CCTMXLayer* propertyLayer = nullptr;        // its GIDs select tile properties
    engine::CCTMXLayer* blockLayer = nullptr;           // non-zero closes a tile
    engine::CCTMXLayer* markerLayer = nullptr;          // non-zero closes a tile unless ignored
    engine::CCTMXLayer* terrainLayer = nullptr;         // step costs of walking figures
    engine::CCTMXLayer* spareLayer = nullptr;           // unused
    engine::CCTMXLayer* blocksLayer = nullptr;          // the region map's "Blocks" layer
    engine::CCTMXObjectGroup* blocksObjects = nullptr;  // the region map's "Blocks" group
    std::set<int32_t> openGids;                         // GIDs found to pass isTileInsideMap
    std::set<int32_t> passableGids;                     // GIDs found to pass isTileWithinMap
};
