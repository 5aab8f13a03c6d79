/*
 * Answers questions about a tiled map: where a tile lies, whether it may be entered, which tiles
 * around it qualify and what properties it carries. The tests read a tile's gid from a layer, then
 * the properties the tile map holds for that gid. Two sets remember gids that have passed, so they
 * hold good only while a gid keeps its properties. The neighbour lists all go through one
 * collector, which walks a pattern of offsets and applies one of the tests to each candidate. The
 * tile map and layers must be set first; without them the entry tests answer no.
 */
#include "rules/activity/KVERegionMap.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPointArray.h"
#include "engine/CCSequence.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "models/GameRandom.h"

using engine::CCDictionary;
using engine::CCPoint;
using engine::CCPointArray;
using engine::CCString;
using engine::CCTMXLayer;
using engine::CCTMXObjectGroup;
using engine::CCTMXTiledMap;

namespace {

// A step from a tile in whole columns and rows. Rows grow downwards, as tileToPosition shows.
struct GridOffset {
    int column;
    int row;
};

// The candidate offsets of each neighbour pattern, in the order tried.
const std::vector<GridOffset>& gridPatternOffsets(int pattern) {
    static const std::vector<GridOffset> kSelf = {{0, 0}};
    static const std::vector<GridOffset> kCross = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    static const std::vector<GridOffset> kRing = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    static const std::vector<GridOffset> kStar = {{0, -2}, {-2, 0}, {0, 2},   {2, 0},  {0, -1}, {-1, 0},
                                                  {0, 1},  {1, 0},  {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // The first eight offsets must stay the adjacent tiles, because gridMarkedOffsets cuts this
    // list at eight. The corners two columns and two rows away are in no pattern.
    static const std::vector<GridOffset> kWide = {
        {0, -1},  {-1, 0}, {0, 1},  {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-2, -1}, {-2, 1}, {2, -1}, {2, 1},
        {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {0, -3},  {-3, 0}, {0, 3},  {3, 0}, {0, -2},  {-2, 0}, {0, 2},  {2, 0}};
    switch (pattern) {
    case 0:
        return kSelf;
    case 1:
        return kCross;
    case 2:
        return kRing;
    case 3:
        return kStar;
    // Takes 4, and any number outside the known patterns.
    default:
        return kWide;
    }
}

// The marked-tile lists try the tile itself first, and their widest
// pattern runs outward in its own order.
const std::vector<GridOffset>& gridMarkedOffsets(int pattern) {
    // Built once, on the first call. The lists hold 1, 5, 9, 13 and 25 offsets for patterns 0 to
    // 4.
    static const std::vector<std::vector<GridOffset>> kLists = [] {
        std::vector<std::vector<GridOffset>> lists;
        for (int p = 0; p <= 3; ++p) {
            std::vector<GridOffset> list = {{0, 0}};
            // Pattern 0 is already the tile itself, so adding its offsets would list the tile
            // twice.
            if (p > 0) {
                const std::vector<GridOffset>& rest = gridPatternOffsets(p);
                list.insert(list.end(), rest.begin(), rest.end());
            }
            lists.push_back(list);
        }
        const std::vector<GridOffset>& wide = gridPatternOffsets(4);
        std::vector<GridOffset> widest = {{0, 0}};
        // After the tile itself come the sixteen farther offsets, and the eight adjacent ones only
        // after them.
        widest.insert(widest.end(), wide.begin() + 8, wide.end());
        widest.insert(widest.end(), wide.begin(), wide.begin() + 8);
        lists.push_back(widest);
        return lists;
    }();
    // The index is not checked, so pattern must be 0 to 4; collectNeighbours clamps it first.
    return kLists[pattern];
}

// Brings -3 to 0 and 9 to 4, so both offset functions get a known pattern.
int clampGridPattern(int pattern) {
    return std::max(0, std::min(pattern, 4));
}

// A missing key and a value that is not a CCString both read 0, so callers that must tell absent
// from zero test objectForKey first. properties must not be null.
int propertyAsInt(CCDictionary* properties, const char* key) {
    auto* value = dynamic_cast<CCString*>(properties->objectForKey(key));
    return value != nullptr ? value->intValue() : 0;
}

}  // namespace

// ---- Tiles and positions

CCPoint KVERegionMap::tileToPosition(const CCPoint& tile) {
    const float w = tileMap->getTileSize().width;
    const float h = tileMap->getTileSize().height;
    const float rows = tileMap->getMapSize().height;
    // Tile rows count from the top and positions from the bottom, hence the subtraction. The
    // result is the tile's centre: with 32 by 32 tiles and 20 rows, tile (3, 2) gives (112, 560).
    // tileMap must be set.
    return CCPoint(std::trunc(tile.x * w + w * 0.5f), std::trunc(rows * h - h * tile.y - h * 0.5f));
}

CCPoint KVERegionMap::positionToTile(const CCPoint& position) {
    const float w = tileMap->getTileSize().width;
    const float h = tileMap->getTileSize().height;
    const float rows = tileMap->getMapSize().height;
    // Undoes tileToPosition: (112, 560) gives 3.5 and 2.5, cut to tile (3, 2). Cutting goes
    // towards zero, so a position less than one tile left of the map still gives column 0, while y
    // = 0 gives the row just past the last.
    return CCPoint(std::trunc(position.x / w), std::trunc((rows * h - position.y) / h));
}

bool KVERegionMap::containsTile(const CCPoint& tile) {
    if (tileMap == nullptr) {
        return false;
    }
    const engine::CCSize& size = tileMap->getMapSize();
    return tile.x >= 0 && tile.y >= 0 && tile.x < size.width && tile.y < size.height;
}

// ---- Entry tests

int KVERegionMap::gidAt(CCTMXLayer* layer, const CCPoint& tile) {
    // A layer that is not set reads as empty everywhere, so a missing block or marker layer blocks
    // nothing.
    return layer != nullptr ? static_cast<int>(layer->tileGIDAt(tile)) : 0;
}

CCDictionary* KVERegionMap::propertiesOf(int gid) {
    // Gid 0 is an empty cell and has no properties.
    return tileMap != nullptr && gid != 0 ? tileMap->propertiesForGID(gid) : nullptr;
}

CCDictionary* KVERegionMap::propertiesAt(const CCPoint& tile) {
    return propertiesOf(gidAt(propertyLayer, tile));
}

// Tells whether a tile can be entered: its gid has "m" with any value, or "d" equal to 1.
// ignoreLayers skips the block and marker layers, but never the map's edge.
bool KVERegionMap::isTileWithinMap(const CCPoint& tile, bool ignoreLayers) {
    if (!containsTile(tile)) {
        return false;
    }
    // This must come before the remembered gids: two tiles can share a gid while only one of them
    // is blocked or marked.
    if (!ignoreLayers && (gidAt(blockLayer, tile) != 0 || gidAt(markerLayer, tile) != 0)) {
        return false;
    }
    const int gid = gidAt(propertyLayer, tile);
    if (passableGids.count(gid) != 0) {
        return true;
    }
    CCDictionary* properties = propertiesOf(gid);
    if (properties == nullptr) {
        return false;
    }
    const bool passes = properties->objectForKey("m") != nullptr ||
                        (properties->objectForKey("d") != nullptr && propertyAsInt(properties, "d") == 1);
    // Only passes are remembered; a gid that fails is looked up again each time.
    if (passes) {
        passableGids.insert(gid);
    }
    return passes;
}

// Stricter than isTileWithinMap: "m" must be there and "d" must not, so a tile that passes there
// through "d" alone fails here. passableGids cannot serve as a shortcut, since it holds such gids
// too. The block layer counts even with ignoreMarkers.
bool KVERegionMap::isTileOnMap(const CCPoint& tile, bool ignoreMarkers) {
    if (!containsTile(tile) || gidAt(blockLayer, tile) != 0) {
        return false;
    }
    if (!ignoreMarkers && gidAt(markerLayer, tile) != 0) {
        return false;
    }
    CCDictionary* properties = propertiesAt(tile);
    return properties != nullptr && properties->objectForKey("m") != nullptr &&
           properties->objectForKey("d") == nullptr;
}

// Looks at the property layer alone, so blocked and marked tiles can pass. There is no
// containsTile test, so the range is left to the caller. "s" counts here besides "m", which is why
// it keeps a set of its own.
bool KVERegionMap::isTileInsideMap(const CCPoint& tile) {
    const int gid = gidAt(propertyLayer, tile);
    if (openGids.count(gid) != 0) {
        return true;
    }
    CCDictionary* properties = propertiesOf(gid);
    if (properties == nullptr ||
        (properties->objectForKey("m") == nullptr && properties->objectForKey("s") == nullptr)) {
        return false;
    }
    openGids.insert(gid);
    return true;
}

// ---- Neighbour lists

CCPointArray* KVERegionMap::passableNeighbours(const CCPoint& tile) {
    // Pattern 2 is the eight tiles around, without the tile itself.
    return passableNeighbours(tile, false, 2);
}

CCPointArray* KVERegionMap::passableNeighbours(const CCPoint& tile, bool ignoreLayers) {
    return passableNeighbours(tile, ignoreLayers, 2);
}

CCPointArray* KVERegionMap::passableNeighbours(const CCPoint& tile, bool ignoreLayers, int pattern) {
    return collectNeighbours(tile, pattern, NeighbourTest::Passable, ignoreLayers, nullptr);
}

CCPointArray* KVERegionMap::passableNeighboursExcept(const CCPoint& tile, bool ignoreLayers, int pattern,
                                                     const std::set<std::pair<int, int>>& excluded) {
    // The excluded tiles are pairs of column and row, read only during this call.
    return collectNeighbours(tile, pattern, NeighbourTest::PassableExcept, ignoreLayers, &excluded);
}

CCPointArray* KVERegionMap::walkableNeighbours(const CCPoint& tile, int pattern) {
    return collectNeighbours(tile, pattern, NeighbourTest::Walkable, false, nullptr);
}

CCPointArray* KVERegionMap::lowMarkedTilesAround(const CCPoint& tile, int pattern) {
    return collectNeighbours(tile, pattern, NeighbourTest::LowMarked, false, nullptr);
}

CCPointArray* KVERegionMap::highMarkedTilesAround(const CCPoint& tile, int pattern) {
    return collectNeighbours(tile, pattern, NeighbourTest::HighMarked, false, nullptr);
}

// Tests one candidate for collectNeighbours. excluded may be null except for PassableExcept, which
// reads it unchecked.
bool KVERegionMap::neighbourPasses(const CCPoint& candidate, NeighbourTest test, bool ignoreLayers,
                                   const std::set<std::pair<int, int>>* excluded) {
    switch (test) {
    case NeighbourTest::Passable:
        return isTileWithinMap(candidate, ignoreLayers);
    case NeighbourTest::PassableExcept:
        return isTileWithinMap(candidate, ignoreLayers) &&
               excluded->count({static_cast<int>(candidate.x), static_cast<int>(candidate.y)}) == 0;
    case NeighbourTest::Walkable:
        return isTileOnMap(candidate, false);
    case NeighbourTest::LowMarked: {
        // A tile off the map counts as gid 0, unmarked. Marker gids 1 to 4 are low and those from
        // 5 up are high, so no tile is in both lists.
        const int gid = containsTile(candidate) ? gidAt(markerLayer, candidate) : 0;
        return gid >= 1 && gid <= 4;
    }
    case NeighbourTest::HighMarked:
        return containsTile(candidate) && gidAt(markerLayer, candidate) >= 5;
    }
    return false;
}

// The result keeps the order of the offsets, so callers that take the first point depend on the
// pattern lists. When nothing passes, the array is empty.
CCPointArray* KVERegionMap::collectNeighbours(const CCPoint& tile, int pattern, NeighbourTest test, bool ignoreLayers,
                                              const std::set<std::pair<int, int>>* excluded) {
    pattern = clampGridPattern(pattern);
    const bool marked = test == NeighbourTest::LowMarked || test == NeighbourTest::HighMarked;
    const std::vector<GridOffset>& offsets = marked ? gridMarkedOffsets(pattern) : gridPatternOffsets(pattern);
    CCPointArray* found = CCPointArray::create(static_cast<unsigned int>(offsets.size()));
    for (const GridOffset& offset : offsets) {
        const CCPoint candidate(tile.x + offset.column, tile.y + offset.row);
        if (neighbourPasses(candidate, test, ignoreLayers, excluded)) {
            found->addControlPoint(candidate);
        }
    }
    return found;
}

// ---- Tile properties

bool KVERegionMap::tilePropertyEquals(const CCPoint& tile, const char* key, int value) {
    CCDictionary* properties = propertiesAt(tile);
    // The key must be present: asking for 0 does not match a tile without it, though propertyAsInt
    // would read 0 there.
    return properties != nullptr && properties->objectForKey(key) != nullptr && propertyAsInt(properties, key) == value;
}

bool KVERegionMap::tileHasProperty(const CCPoint& tile, const char* key) {
    CCDictionary* properties = propertiesAt(tile);
    return properties != nullptr && properties->objectForKey(key) != nullptr;
}

int32_t KVERegionMap::tilePropertyInt(const CCPoint& tile, const char* key) {
    CCDictionary* properties = propertiesAt(tile);
    if (properties == nullptr || properties->objectForKey(key) == nullptr) {
        // Stands for no properties or no such key, so a stored -99 cannot be told from an absent
        // one.
        return -99;
    }
    return propertyAsInt(properties, key);
}

// ---- Points and texts

int32_t KVERegionMap::nearestPointIndex(const CCPoint& position, CCPointArray* points) {
    // Also the search limit: points farther away than this are never chosen. If all are, or points
    // is null or empty, the answer is -1.
    float best = 5999;
    int32_t index = -1;
    const unsigned int count = points != nullptr ? points->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const float distance = engine::pointDistance(points->getControlPointAtIndex(i), position);
        if (distance < best) {
            index = static_cast<int32_t>(i);
            // Of equally near points, each later one may replace the choice on a coin toss. With a
            // fair coin, three equal points are chosen with chances of 1/4, 1/4 and 1/2.
            best = distance;
        } else if (distance == best && randomCoin()) {
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

void KVERegionMap::showFloatingText(const char* text, const CCPoint& position, const char* fontFile) {
    if (tileMap == nullptr) {
        return;
    }
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(text, fontFile);
    if (label == nullptr) {
        return;
    }
    // Hidden first, so that the fade-in does not start from a fully visible label.
    label->setOpacity(0);
    label->setPosition(position);
    // As a child of the tile map the label moves with it, and position is in the map's own
    // coordinates, the kind tileToPosition gives.
    tileMap->addChildWithZ(label, 22);
    // The label shows for two seconds in all, then removes itself, so nothing here needs to keep
    // it. The closing nullptr ends the argument list and must stay.
    label->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1.5f),
                                                engine::CCFadeOut::create(0.25f), engine::CCRemoveSelf::create(true),
                                                nullptr));
}

// ---- Accessors

CCTMXTiledMap* KVERegionMap::getTileMap() {
    return tileMap;
}
void KVERegionMap::setTileMap(CCTMXTiledMap* map) {
    tileMap = map;
}
CCTMXLayer* KVERegionMap::getPropertyLayer() {
    return propertyLayer;
}
// The tests take their gids for properties from this layer. With null, each tile reads gid 0 and
// none can be entered.
void KVERegionMap::setPropertyLayer(CCTMXLayer* layer) {
    propertyLayer = layer;
}
CCTMXLayer* KVERegionMap::getBlockLayer() {
    return blockLayer;
}
void KVERegionMap::setBlockLayer(CCTMXLayer* layer) {
    blockLayer = layer;
}
CCTMXLayer* KVERegionMap::getMarkerLayer() {
    return markerLayer;
}
void KVERegionMap::setMarkerLayer(CCTMXLayer* layer) {
    markerLayer = layer;
}
CCTMXLayer* KVERegionMap::getTerrainLayer() {
    return terrainLayer;
}
void KVERegionMap::setTerrainLayer(CCTMXLayer* layer) {
    terrainLayer = layer;
}
CCTMXLayer* KVERegionMap::getSpareLayer() {
    return spareLayer;
}
void KVERegionMap::setSpareLayer(CCTMXLayer* layer) {
    spareLayer = layer;
}
CCTMXLayer* KVERegionMap::getBlocksLayer() {
    return blocksLayer;
}
// Not the layer the entry tests read, which is blockLayer; this one is only stored and handed back
// here, as are the terrain and spare layers and blocksObjects.
void KVERegionMap::setBlocksLayer(CCTMXLayer* layer) {
    blocksLayer = layer;
}
CCTMXObjectGroup* KVERegionMap::getBlocksObjects() {
    return blocksObjects;
}
void KVERegionMap::setBlocksObjects(CCTMXObjectGroup* group) {
    blocksObjects = group;
}
