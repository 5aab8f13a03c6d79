/*
 * Turns a parsed map description into a node tree. Control runs from create through
 * initWithTMXFile to buildWithMapInfo, which copies the sizes, retains the shared dictionaries and
 * groups, and then makes one child per visible layer through parseLayer and tilesetForLayer. One
 * layer that cannot be built fails the whole map. The name and GID queries afterwards read only
 * what that build left behind.
 */
#include "engine/CCTMXTiledMap.h"

#include <algorithm>
#include <cstring>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXMapInfo.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTilesetInfo.h"
#include "engine/ccMacros.h"

namespace engine {

CCTMXTiledMap::CCTMXTiledMap()
    : m_tMapSize(CCSizeZero),
      m_tTileSize(CCSizeZero),
      m_nMapOrientation(CCTMXOrientationOrtho),
      m_pObjectGroups(nullptr),
      m_pProperties(nullptr),
      m_pTileProperties(nullptr) {}

CCTMXTiledMap::~CCTMXTiledMap() {
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pObjectGroups);
    CC_SAFE_RELEASE(m_pTileProperties);
}

CCTMXTiledMap* CCTMXTiledMap::create(const char* fileName) {
    CCTMXTiledMap* map = new CCTMXTiledMap();
    if (map->initWithTMXFile(fileName)) {
        map->autorelease();
        return map;
    }
    // Layers added before the failure go with the map, so a caller gets either a complete map or
    // null.
    delete map;
    return nullptr;
}

bool CCTMXTiledMap::initWithTMXFile(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return false;
    // Starts from zero because buildWithMapInfo only ever grows the content size.
    setContentSize(CCSizeZero);
    CCTMXMapInfo* mapInfo = CCTMXMapInfo::createWithTMXFile(fileName);
    if (mapInfo == nullptr) return false;
    return buildWithMapInfo(mapInfo);
}

bool CCTMXTiledMap::buildWithMapInfo(CCTMXMapInfo* mapInfo) {
    m_tMapSize = mapInfo->getMapSize();
    m_tTileSize = mapInfo->getTileSize();
    m_nMapOrientation = mapInfo->getOrientation();
    setObjectGroups(mapInfo->getObjectGroups());
    setProperties(mapInfo->getProperties());
    // The tile properties have no setter here, so the retain, release, assign order of the other
    // two is written out.
    CC_SAFE_RETAIN(mapInfo->getTileProperties());
    CC_SAFE_RELEASE(m_pTileProperties);
    m_pTileProperties = mapInfo->getTileProperties();

    int index = 0;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(mapInfo->getLayers(), item) {
        auto* layerInfo = static_cast<CCTMXLayerInfo*>(item);
        if (layerInfo == nullptr) break;
        // A hidden layer gets no child and uses up no index: with layers A, hidden B and C, A gets
        // z order and tag 0 and C gets 1. layerNamed therefore cannot find B.
        if (!layerInfo->m_bVisible) continue;
        CCTMXLayer* layer = parseLayer(layerInfo, mapInfo);
        if (layer == nullptr) return false;
        addChild(layer, index, index);
        ++index;
        const CCSize& layerSize = layer->getContentSize();
        CCSize size = getContentSize();
        // Each axis grows on its own: layers of 320x100 and 200x240 pixels give a map of 320x240.
        setContentSize(CCSize(std::max(size.width, layerSize.width), std::max(size.height, layerSize.height)));
    }
    return true;
}

CCTMXLayer* CCTMXTiledMap::parseLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo) {
    // A layer whose data could not be read would have nothing to answer
    // tile queries with.
    const CCSize& size = layerInfo->m_tLayerSize;
    // Missing tiles are accepted only for a layer without cells, such as 0x0 or 0x5. The sign
    // tests matter because -1 x 5 also has a product below 1, and a NaN size fails the comparisons
    // and is refused too.
    if (layerInfo->m_pTiles == nullptr && !(size.width >= 0 && size.height >= 0 && size.width * size.height < 1)) {
        return nullptr;
    }
    CCTMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
    CCTMXLayer* layer = CCTMXLayer::create(tileset, layerInfo, mapInfo);
    if (layer == nullptr) return nullptr;
    // Cleared only once the layer exists; when creation fails, the info still counts as the owner
    // of its tile array.
    layerInfo->m_bOwnTiles = false;
    layer->setupTiles();
    return layer;
}

// Picks the single tileset a layer draws from: the last one in the list whose first GID is reached
// by some tile of the layer. With first GIDs 1 and 101, tiles {0, 5, 40} give the first tileset,
// while {0, 5, 120} give the second. The search relies on the tilesets being listed by rising
// first GID. A layer of empty cells gives null.
CCTMXTilesetInfo* CCTMXTiledMap::tilesetForLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo) {
    CCArray* tilesets = mapInfo->getTilesets();
    unsigned int count = layerInfo->getTileCount();
    if (tilesets == nullptr || layerInfo->m_pTiles == nullptr) return nullptr;
    CCObject* item = nullptr;
    CCARRAY_FOREACH_REVERSE(tilesets, item) {
        auto* tileset = static_cast<CCTMXTilesetInfo*>(item);
        if (tileset == nullptr) return nullptr;
        for (unsigned int z = 0; z < count; ++z) {
            // Without the mask a flipped tile would look like a huge GID: 0x80000005 is tile 5 and
            // must not match a tileset starting at 101.
            uint32_t gid = layerInfo->m_pTiles[z] & kCCTMXTileGIDMask;
            if (layerInfo->m_pTiles[z] != 0 && gid >= tileset->m_uFirstGid) return tileset;
        }
    }
    return nullptr;
}

// Queries ------------------------------------------------------------------------

CCTMXLayer* CCTMXTiledMap::layerNamed(const char* layerName) {
    if (layerName == nullptr) return nullptr;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        if (item == nullptr) return nullptr;
        // Children may be nodes of other kinds, so the cast is checked and the rest are passed
        // over.
        auto* layer = dynamic_cast<CCTMXLayer*>(item);
        if (layer != nullptr && strcmp(layer->getLayerName().c_str(), layerName) == 0) return layer;
    }
    return nullptr;
}

CCTMXObjectGroup* CCTMXTiledMap::objectGroupNamed(const char* groupName) {
    if (groupName == nullptr) return nullptr;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pObjectGroups, item) {
        auto* group = static_cast<CCTMXObjectGroup*>(item);
        if (group == nullptr) return nullptr;
        if (group->getGroupName() == groupName) return group;
    }
    return nullptr;
}

CCDictionary* CCTMXTiledMap::propertiesForGID(int gid) {
    if (m_pTileProperties == nullptr) return nullptr;
    // The checked cast also turns a missing entry into null.
    return dynamic_cast<CCDictionary*>(m_pTileProperties->objectForIntKey(gid));
}

// Description accessors -------------------------------------------------------------

const CCSize& CCTMXTiledMap::getMapSize() {
    return m_tMapSize;
}
void CCTMXTiledMap::setMapSize(const CCSize& size) {
    m_tMapSize = size;
}
const CCSize& CCTMXTiledMap::getTileSize() {
    return m_tTileSize;
}
void CCTMXTiledMap::setTileSize(const CCSize& size) {
    m_tTileSize = size;
}
CCTMXOrientation CCTMXTiledMap::getMapOrientation() {
    return m_nMapOrientation;
}
void CCTMXTiledMap::setMapOrientation(CCTMXOrientation orientation) {
    m_nMapOrientation = orientation;
}
CCArray* CCTMXTiledMap::getObjectGroups() {
    return m_pObjectGroups;
}
CCDictionary* CCTMXTiledMap::getProperties() {
    return m_pProperties;
}

void CCTMXTiledMap::setObjectGroups(CCArray* groups) {
    CC_SAFE_RETAIN(groups);
    CC_SAFE_RELEASE(m_pObjectGroups);
    m_pObjectGroups = groups;
}

void CCTMXTiledMap::setProperties(CCDictionary* properties) {
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

}  // namespace engine
