/*
 * Turns the tile values of one map layer into quads of a sprite batch and keeps the two in step as
 * cells change. initWithTilesetInfo takes over the description; setupTiles must follow it to make
 * the quads. A cell is known by z = x + y * width, and m_pAtlasIndexArray holds, in ascending
 * order, the z shown by each atlas slot, so quads and entries must be inserted and removed
 * together. For drawing, chooseDrawing picks a composed picture, an atlas of runs of equal tiles
 * or the plain quads, and chooses again when the atlas's quad version changes.
 */
#include "engine/CCTMXLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCQuadRuns.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXMapInfo.h"
#include "engine/CCTMXTilesetInfo.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTileLayerPicture.h"
#include "engine/CCTileStrip.h"
#include "engine/ccCArray.h"
#include "engine/ccMacros.h"

namespace engine {

namespace {

// The cell index itself is stored in the array's pointer slot, so an entry points at nothing and
// must never be dereferenced or freed.
void* zValue(int z) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(z));
}
int zAt(ccCArray* array, unsigned int index) {
    return static_cast<int>(reinterpret_cast<intptr_t>(array->arr[index]));
}

// Turns texture pixels into points: at scale 2 a 64 by 64 rectangle at (128, 0) becomes 32 by 32
// at (64, 0).
CCRect scaledRect(CCRect rect, float scale) {
    rect.origin.x /= scale;
    rect.origin.y /= scale;
    rect.size.width /= scale;
    rect.size.height /= scale;
    return rect;
}

float directorScale() {
    return CCDirector::sharedDirector()->getContentScaleFactor();
}

}  // namespace

CCTMXLayer::CCTMXLayer()
    : m_tLayerSize(CCSizeZero),
      m_tMapTileSize(CCSizeZero),
      m_pTiles(nullptr),
      m_uTileCount(0),
      m_pTileSet(nullptr),
      m_uLayerOrientation(CCTMXOrientationOrtho),
      m_pProperties(nullptr),
      m_cOpacity(255),
      m_uMinGID(0),
      m_uMaxGID(0),
      m_nVertexZvalue(0),
      m_bUseAutomaticVertexZ(false),
      m_pReusedTile(nullptr),
      m_pAtlasIndexArray(nullptr),
      m_fContentScaleFactor(1.0f),
      m_pRunAtlas(nullptr),
      m_uRunsVersion(0),
      m_uRunTilesAcross(0),
      m_bDrawsRuns(false) {}

CCTMXLayer::~CCTMXLayer() {
    CC_SAFE_RELEASE(m_pTileSet);
    CC_SAFE_RELEASE(m_pReusedTile);
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pRunAtlas);
    // Still null when initialisation failed early, as create deletes such a layer too.
    if (m_pAtlasIndexArray != nullptr) ccCArrayFree(m_pAtlasIndexArray);
    free(m_pTiles);
}

// Creation -------------------------------------------------------------------

CCTMXLayer* CCTMXLayer::create(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo) {
    CCTMXLayer* layer = new CCTMXLayer();
    if (layer->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCTMXLayer::initWithTilesetInfo(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo) {
    if (layerInfo == nullptr || mapInfo == nullptr) return false;
    const CCSize& size = layerInfo->m_tLayerSize;
    float total = size.width * size.height;
    // Room for about a third of the cells at first: 100 cells give 36. An empty, absurdly large or
    // not-a-number size fails the comparisons and gives 1, so the cast stays in range.
    auto capacity = total >= 1 && total < 1e9f ? static_cast<unsigned int>(total * 0.35f + 1) : 1u;
    // A layer without tiles has no tileset and draws from an empty texture.
    CCTexture2D* texture = nullptr;
    if (tilesetInfo != nullptr) {
        texture = CCTextureCache::sharedTextureCache()->addImage(tilesetInfo->m_sSourceImage.c_str());
    } else {
        texture = new CCTexture2D();
        texture->autorelease();
    }
    if (texture == nullptr || !initWithTexture(texture, capacity)) return false;

    m_sLayerName = layerInfo->m_sName;
    m_tLayerSize = size;
    // The layer uses this array in place and its destructor passes it to free, so it must come
    // from malloc or its kin.
    m_pTiles = layerInfo->m_pTiles;
    m_uTileCount = layerInfo->getTileCount();
    m_uMinGID = layerInfo->m_uMinGID;
    m_uMaxGID = layerInfo->m_uMaxGID;
    m_cOpacity = layerInfo->m_cOpacity;
    setProperties(CCDictionary::createWithDictionary(layerInfo->getProperties()));
    m_fContentScaleFactor = directorScale();
    setTileSet(tilesetInfo);
    m_tMapTileSize = mapInfo->getTileSize();
    m_uLayerOrientation = mapInfo->getOrientation();

    // Reads the orientation and map tile size, so it must come after both are set. Its result is
    // in pixels and is divided into points below.
    CCPoint offset = calculateLayerOffset(layerInfo->m_tOffset);
    setPosition(CCPoint(offset.x / m_fContentScaleFactor, offset.y / m_fContentScaleFactor));
    m_pAtlasIndexArray = ccCArrayNew(m_uTileCount);
    setContentSize(CCSize(m_tLayerSize.width * m_tMapTileSize.width / m_fContentScaleFactor,
                          m_tLayerSize.height * m_tMapTileSize.height / m_fContentScaleFactor));
    m_bUseAutomaticVertexZ = false;
    m_nVertexZvalue = 0;
    return true;
}

void CCTMXLayer::setupTiles() {
    CCTexture2D* texture = getTexture();
    if (m_pTileSet != nullptr) {
        // The tileset learns its image size from the loaded texture before the first quad is cut
        // below. Alias parameters select nearest-texel sampling, which keeps neighbouring tiles of
        // the sheet from blending into each other's edges.
        m_pTileSet->m_tImageSize = texture->getContentSizeInPixels();
        texture->setAliasTexParameters();
    }
    // Must run before the loop: each tile's depth comes from vertexZForPos, which reads what this
    // sets.
    parseInternalProperties();
    if (m_pTiles == nullptr) return;
    auto width = static_cast<unsigned int>(m_tLayerSize.width);
    auto height = static_cast<unsigned int>(m_tLayerSize.height);
    // Row by row, so z only grows. appendTileForGID puts each new entry at the end and relies on
    // this order to keep m_pAtlasIndexArray sorted.
    for (unsigned int y = 0; y < height; ++y) {
        for (unsigned int x = 0; x < width; ++x) {
            unsigned int z = x + y * width;
            // The array may be shorter than the grid: with 25 values for a 10 by 3 layer, the walk
            // ends at cell (5, 2).
            if (z >= m_uTileCount) return;
            uint32_t value = m_pTiles[z];
            if (value == 0) continue;
            if (m_pTileSet != nullptr) appendTileForGID(value, CCPoint(static_cast<float>(x), static_cast<float>(y)));
            if (value < m_uMinGID) m_uMinGID = value;
            if (value > m_uMaxGID) m_uMaxGID = value;
        }
    }
}

void CCTMXLayer::parseInternalProperties() {
    CCString* vertexZ = propertyNamed("cc_vertexz");
    if (vertexZ == nullptr) return;
    // Any text but "automatic" is read as one fixed depth for the whole layer; text without a
    // leading number gives 0.
    if (strcmp(vertexZ->getCString(), "automatic") != 0) {
        m_nVertexZvalue = vertexZ->intValue();
        return;
    }
    m_bUseAutomaticVertexZ = true;
    CCString* alphaFunc = propertyNamed("cc_alpha_func");
    float alphaValue = alphaFunc != nullptr ? alphaFunc->floatValue() : 0.0f;
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
    setShaderProgram(program);
    if (program == nullptr) return;
    // A uniform is written to the program in use, so the program must be made current before its
    // alpha value is set.
    program->use();
    program->setUniformLocationWith1f(glGetUniformLocation(program->getProgram(), "CC_alpha_value"), alphaValue);
}

// Queries ----------------------------------------------------------------------

bool CCTMXLayer::isInside(const CCPoint& pos) const {
    // Written as negated comparisons so that a not-a-number coordinate is refused as well.
    if (m_pTiles == nullptr || !(pos.x >= 0) || !(pos.y >= 0)) return false;
    if (!(pos.x < m_tLayerSize.width) || !(pos.y < m_tLayerSize.height)) return false;
    // The grid can be larger than the array, so a cell within the layer's size may still have no
    // value to read.
    return static_cast<unsigned int>(tileIndex(pos)) < m_uTileCount;
}

int CCTMXLayer::tileIndex(const CCPoint& pos) const {
    // In a layer 10 cells wide, (3, 2) gives 23. Coordinates must be whole: a y of 1.5 would add
    // five columns.
    return static_cast<int>(pos.x + pos.y * m_tLayerSize.width);
}

unsigned int CCTMXLayer::tileGIDAt(const CCPoint& pos) {
    // Zero stands for an empty cell and for one outside the layer alike. The mask takes off the
    // flip bits kept in the same value.
    if (!isInside(pos)) return 0;
    return m_pTiles[tileIndex(pos)] & kCCTMXTileGIDMask;
}

CCString* CCTMXLayer::propertyNamed(const char* propertyName) {
    if (m_pProperties == nullptr || propertyName == nullptr) return nullptr;
    // The cast makes a property that is not a text count as absent.
    return dynamic_cast<CCString*>(m_pProperties->objectForKey(propertyName));
}

CCPoint CCTMXLayer::calculateLayerOffset(const CCPoint& offset) {
    // The map counts rows downwards while y grows upwards, hence the minus signs. With 32 by 32
    // tiles, an upright offset of (2, 3) gives (64, -96); with 64 by 32 diamonds, (2, 1) gives
    // (32, -48). Other orientations ignore the offset.
    switch (m_uLayerOrientation) {
    case CCTMXOrientationOrtho:
        return CCPoint(offset.x * m_tMapTileSize.width, -offset.y * m_tMapTileSize.height);
    case CCTMXOrientationIso:
        return CCPoint(m_tMapTileSize.width / 2 * (offset.x - offset.y),
                       m_tMapTileSize.height / 2 * (-offset.x - offset.y));
    default:
        return CCPointZero;
    }
}

CCPoint CCTMXLayer::positionAt(const CCPoint& pos) {
    // The three helpers work in pixels; the division at the end gives points. An orientation not
    // listed leaves the tile at the origin.
    CCPoint pixels = CCPointZero;
    switch (m_uLayerOrientation) {
    case CCTMXOrientationOrtho:
        pixels = positionForOrthoAt(pos);
        break;
    case CCTMXOrientationIso:
        pixels = positionForIsoAt(pos);
        break;
    case CCTMXOrientationHex:
        pixels = positionForHexAt(pos);
        break;
    }
    float scale = directorScale();
    return CCPoint(pixels.x / scale, pixels.y / scale);
}

CCPoint CCTMXLayer::positionForOrthoAt(const CCPoint& pos) {
    // Row 0 is at the top: in a layer 10 rows high with 32-pixel tiles, its lower edge lies at 9 *
    // 32 = 288.
    return CCPoint(pos.x * m_tMapTileSize.width, (m_tLayerSize.height - pos.y - 1) * m_tMapTileSize.height);
}

CCPoint CCTMXLayer::positionForIsoAt(const CCPoint& pos) {
    // One step in x goes half a tile right and half a tile down; one step in y goes left and down.
    // In a 10 by 10 layer of 64 by 32 tiles, (0, 0) lies at (288, 288) and (1, 0) at (320, 272).
    return CCPoint(m_tMapTileSize.width / 2 * (m_tLayerSize.width + pos.x - pos.y - 1),
                   m_tMapTileSize.height / 2 * (m_tLayerSize.height * 2 - pos.x - pos.y - 2));
}

CCPoint CCTMXLayer::positionForHexAt(const CCPoint& pos) {
    // Odd columns hang half a tile lower, and columns advance by three quarters of a tile's width
    // so that they interlock: with 32-pixel tiles, column 1 starts at x 24, 16 pixels below column
    // 0.
    float diffY = (static_cast<int>(pos.x) % 2 != 0) ? m_tMapTileSize.height / 2 : 0;
    return CCPoint(pos.x * m_tMapTileSize.width * 3 / 4,
                   (m_tLayerSize.height - pos.y - 1) * m_tMapTileSize.height - diffY);
}

int CCTMXLayer::vertexZForPos(const CCPoint& pos) {
    if (!m_bUseAutomaticVertexZ) return m_nVertexZvalue;
    // Rows nearer the bottom get a greater depth value and so come in front. In an upright layer
    // 10 high, row 3 gets -7 and row 9 gets -1; in a 10 by 10 isometric one, (2, 3) gets -(20 - 5)
    // = -15.
    switch (m_uLayerOrientation) {
    case CCTMXOrientationOrtho:
        return static_cast<int>(-(m_tLayerSize.height - pos.y));
    case CCTMXOrientationIso: {
        auto most = static_cast<float>(static_cast<int>(m_tLayerSize.width + m_tLayerSize.height));
        return static_cast<int>(-(most - (pos.x + pos.y)));
    }
    default:
        return 0;
    }
}

// Changing tiles -------------------------------------------------------------------

void CCTMXLayer::setTileGID(unsigned int gid, const CCPoint& pos) {
    // Passing no flags also undoes a flip the cell had, even when the tile number stays the same.
    setTileGID(gid, pos, 0);
}

void CCTMXLayer::setTileGID(unsigned int gid, const CCPoint& pos, unsigned int flags) {
    if (!isInside(pos)) return;
    int z = tileIndex(pos);
    uint32_t current = m_pTiles[z];
    uint32_t currentGID = current & kCCTMXTileGIDMask;
    // gid must come without flip bits, since it is compared with the masked value; the flags are
    // compared on their own, so a change of flip alone still goes through.
    if (currentGID == gid && (current & kCCTMXTileFlipMask) == flags) return;
    if (gid == 0) {
        removeTileAt(pos);
        return;
    }
    uint32_t value = gid | flags;
    // Without a tileset there is no image to cut a quad from; the value is
    // still kept so that the layer answers it.
    if (m_pTileSet == nullptr) {
        m_pTiles[z] = value;
        return;
    }
    // An empty cell has no quad, so a new slot is opened for it; a filled one keeps its slot and
    // has the quad rewritten.
    if (currentGID == 0) {
        insertTileForGID(value, pos);
        return;
    }
    // Children are looked up by cell index as their tag. Without such a sprite the cell is just a
    // quad, rewritten through the shared sprite.
    auto* sprite = dynamic_cast<CCSprite*>(getChildByTag(z));
    if (sprite == nullptr) {
        updateTileForGID(value, pos);
        return;
    }
    CCRect rect = scaledRect(m_pTileSet->rectForGID(gid), directorScale());
    sprite->setTextureRectRotated(rect, false, rect.size);
    if (flags != 0) setupTileSprite(sprite, sprite->getPosition(), value);
    m_pTiles[z] = value;
}

void CCTMXLayer::removeTileAt(const CCPoint& pos) {
    if (tileGIDAt(pos) == 0) return;
    int z = tileIndex(pos);
    // The slot has to be found while the entry is still in the array; it is needed again below to
    // remove the quad.
    unsigned int atlasIndex = atlasIndexForExistantZ(z);
    m_pTiles[z] = 0;
    if (atlasIndex >= m_pAtlasIndexArray->num) return;  // a value kept without a quad
    ccCArrayRemoveValueAtIndex(m_pAtlasIndexArray, atlasIndex);
    auto* sprite = dynamic_cast<CCSprite*>(getChildByTag(z));
    if (sprite != nullptr) {
        // The base method is named on purpose. This class's removeChild would look up the same
        // slot again, where the next cell's entry now sits, and clear that cell too.
        CCSpriteBatchNode::removeChild(sprite, true);
        return;
    }
    // With no child to remove, the quad goes here, and child sprites in later slots move down by
    // one to follow their quads.
    getTextureAtlas()->removeQuadAtIndex(atlasIndex);
    shiftChildAtlasIndexes(atlasIndex, -1);
}

// Does nothing: a sprite added from outside would take an atlas slot with no entry in
// m_pAtlasIndexArray, and each later slot would then be matched to the wrong cell.
void CCTMXLayer::addChild(CCNode*, int, int) {}

void CCTMXLayer::removeChild(CCNode* child, bool cleanup) {
    auto* sprite = dynamic_cast<CCSprite*>(child);
    // Null, nodes that are not sprites and sprites that are not children of this layer are
    // ignored.
    if (sprite == nullptr || m_pChildren == nullptr || !m_pChildren->containsObject(sprite)) return;
    unsigned int atlasIndex = sprite->getAtlasIndex();
    if (atlasIndex < m_pAtlasIndexArray->num) {
        // The slot leads back to the cell. Its value and entry are cleared here, before the base
        // removes the sprite, so the cell reads as empty afterwards.
        auto z = static_cast<unsigned int>(zAt(m_pAtlasIndexArray, atlasIndex));
        if (z < m_uTileCount) m_pTiles[z] = 0;
        ccCArrayRemoveValueAtIndex(m_pAtlasIndexArray, atlasIndex);
    }
    CCSpriteBatchNode::removeChild(sprite, cleanup);
}

// Tile quads ---------------------------------------------------------------------

CCSprite* CCTMXLayer::prepareTile(unsigned int value, const CCPoint& pos, float scale) {
    CCRect rect = scaledRect(m_pTileSet->rectForGID(value), scale);
    CCSprite* tile = reusedTileWithRect(rect);
    setupTileSprite(tile, pos, value);
    return tile;
}

CCSprite* CCTMXLayer::appendTileForGID(unsigned int value, const CCPoint& pos) {
    CCSprite* tile = prepareTile(value, pos, directorScale());
    // Takes the end without a search, so the cell must come after each one stored so far. The
    // value itself is already in m_pTiles, where setupTiles read it.
    unsigned int index = m_pAtlasIndexArray->num;
    insertQuadFromSprite(tile, index);
    ccCArrayInsertValueAtIndex(m_pAtlasIndexArray, zValue(tileIndex(pos)), index);
    return tile;
}

CCSprite* CCTMXLayer::insertTileForGID(unsigned int value, const CCPoint& pos) {
    int z = tileIndex(pos);
    CCSprite* tile = prepareTile(value, pos, directorScale());
    // The slot is worked out before anything moves, then the quad and its entry go in at the same
    // place. With entries 0, 2, 5, a new z of 3 takes slot 2, and a child sprite that was in slot
    // 2 moves to 3.
    unsigned int index = atlasIndexForNewZ(z);
    insertQuadFromSprite(tile, index);
    ccCArrayInsertValueAtIndex(m_pAtlasIndexArray, zValue(z), index);
    shiftChildAtlasIndexes(index, 1);
    m_pTiles[z] = value;
    return tile;
}

CCSprite* CCTMXLayer::updateTileForGID(unsigned int value, const CCPoint& pos) {
    int z = tileIndex(pos);
    unsigned int index = atlasIndexForExistantZ(z);
    if (index >= m_pAtlasIndexArray->num) return nullptr;  // no quad shows this cell
    CCSprite* tile = prepareTile(value, pos, m_fContentScaleFactor);
    // The shared sprite borrows the cell's existing slot; marked dirty, it has its quad there
    // rewritten by updateTransform. No slot is added, so the other indexes stay as they are.
    tile->setAtlasIndex(index);
    tile->setDirty(true);
    tile->updateTransform();
    m_pTiles[z] = value;
    return tile;
}

CCSprite* CCTMXLayer::reusedTileWithRect(const CCRect& rect) {
    // One sprite serves as a stencil for the layer's quads. What it returns holds good only until
    // the next call, so callers must write their quad from it first.
    if (m_pReusedTile == nullptr) {
        m_pReusedTile = new CCSprite();
        m_pReusedTile->initWithTextureRectRotated(getTexture(), rect, false);
    } else {
        // Taken off the batch while its rectangle changes, and put back once the sprite is
        // complete.
        m_pReusedTile->setBatchNode(nullptr);
        m_pReusedTile->setTextureRectRotated(rect, false, rect.size);
    }
    m_pReusedTile->setBatchNode(this);
    return m_pReusedTile;
}

void CCTMXLayer::setupTileSprite(CCSprite* sprite, const CCPoint& pos, unsigned int value) {
    sprite->setPosition(positionAt(pos));
    sprite->setVertexZ(static_cast<float>(vertexZForPos(pos)));
    sprite->setAnchorPoint(CCPointZero);
    sprite->setOpacity(m_cOpacity);
    // The shared sprite still carries the flips, rotation and anchor of the tile before, so each
    // is reset; otherwise a plain tile after a turned one would come out turned.
    sprite->setFlipX(false);
    sprite->setFlipY(false);
    sprite->setRotation(0.0f);
    sprite->setAnchorPoint(CCPointZero);
    if ((value & kCCTMXTileDiagonalFlag) == 0) {
        if ((value & kCCTMXTileHorizontalFlag) != 0) sprite->setFlipX(true);
        if ((value & kCCTMXTileVerticalFlag) != 0) sprite->setFlipY(true);
        return;
    }
    // A diagonal flip is a quarter turn about the tile's centre, mirrored
    // where the other flags ask for it.
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCPoint corner = positionAt(pos);
    const CCSize& size = sprite->getContentSize();
    // A quarter turn swaps the sides, so the centre lies half the height across and half the width
    // up: a tile 32 wide and 48 high is centred at corner + (24, 16).
    sprite->setPosition(CCPoint(corner.x + size.height / 2, corner.y + size.width / 2));
    uint32_t flips = value & (kCCTMXTileHorizontalFlag | kCCTMXTileVerticalFlag);
    if (flips == kCCTMXTileHorizontalFlag) {
        sprite->setRotation(90.0f);
    } else if (flips == kCCTMXTileVerticalFlag) {
        sprite->setRotation(270.0f);
    } else if (flips != 0) {
        sprite->setRotation(90.0f);
        sprite->setFlipX(true);
    } else {
        sprite->setRotation(270.0f);
        sprite->setFlipX(true);
    }
}

void CCTMXLayer::shiftChildAtlasIndexes(unsigned int index, int delta) {
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        auto* child = dynamic_cast<CCSprite*>(item);
        // Takes in the slot given: after an insertion the child there has moved up by one, and
        // after a removal the ones behind it move down.
        if (child != nullptr && child->getAtlasIndex() >= index) {
            child->setAtlasIndex(static_cast<uint32_t>(static_cast<int>(child->getAtlasIndex()) + delta));
        }
    }
}

unsigned int CCTMXLayer::atlasIndexForExistantZ(int z) {
    // A binary search, right only while the entries ascend. In 0, 2, 5 the z 2 is found at slot 1,
    // while 3 is not found and gives 3, the count, which callers test for as "no quad".
    unsigned int low = 0;
    unsigned int high = m_pAtlasIndexArray->num;
    while (low < high) {
        unsigned int middle = low + (high - low) / 2;
        int found = zAt(m_pAtlasIndexArray, middle);
        if (found == z) return middle;
        if (found < z) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return m_pAtlasIndexArray->num;
}

unsigned int CCTMXLayer::atlasIndexForNewZ(int z) {
    // Finds the first entry with a greater z, which keeps the order: among 0, 2, 5 a new z of 3
    // goes to slot 2, and 9 goes to the end at 3.
    unsigned int i = 0;
    while (i < m_pAtlasIndexArray->num && zAt(m_pAtlasIndexArray, i) <= z) ++i;
    return i;
}

// Description accessors --------------------------------------------------------------

const CCSize& CCTMXLayer::getLayerSize() {
    return m_tLayerSize;
}
void CCTMXLayer::setLayerSize(const CCSize& size) {
    m_tLayerSize = size;
}
const CCSize& CCTMXLayer::getMapTileSize() {
    return m_tMapTileSize;
}
void CCTMXLayer::setMapTileSize(const CCSize& size) {
    m_tMapTileSize = size;
}
uint32_t* CCTMXLayer::getTiles() {
    return m_pTiles;
}
void CCTMXLayer::setTiles(uint32_t* tiles) {
    // The destructor frees this array with free. m_uTileCount is left as it was, so the array
    // needs at least that many values.
    m_pTiles = tiles;
}
CCTMXTilesetInfo* CCTMXLayer::getTileSet() {
    return m_pTileSet;
}
// Frame signature ------------------------------------------------------------------

namespace {

// The rectangle around the quads, and whether every corner is fully opaque.
CCRect tileQuadBounds(const ccV3F_C4B_T2F_Quad* quads, unsigned int count, bool* allOpaque) {
    *allOpaque = true;
    if (count == 0) {
        return CCRect();
    }
    const CCRect first = CCQuadRuns::boundsOf(quads[0]);
    // Starts from the first quad instead of zeros, which would stretch the rectangle to the origin
    // for a layer lying away from it.
    float left = first.getMinX(), right = first.getMaxX(), bottom = first.getMinY(), top = first.getMaxY();
    for (unsigned int i = 0; i < count; ++i) {
        const CCRect bounds = CCQuadRuns::boundsOf(quads[i]);
        left = std::min(left, bounds.getMinX());
        right = std::max(right, bounds.getMaxX());
        bottom = std::min(bottom, bounds.getMinY());
        top = std::max(top, bounds.getMaxY());
        for (const ccV3F_C4B_T2F* corner : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr}) {
            *allOpaque = *allOpaque && corner->colors.a == 255;
        }
    }
    return CCRect(left, bottom, right - left, top - bottom);
}

}  // namespace

void CCTMXLayer::addToFrameSignature(CCFrameSignature* signature) {
    CCSpriteBatchNode::addToFrameSignature(signature);
    if (m_pTiles == nullptr || getTextureAtlas() == nullptr) {
        return;
    }
    CCTextureAtlas* atlas = getTextureAtlas();
    CCTexture2D* texture = atlas->getTexture();
    // Adds what decides the picture: the raw values, flip bits included, then the texture, blend
    // and shader. A changed cell thus alters the signature's input even when the bounds stay
    // equal.
    signature->add(m_pTiles, sizeof(uint32_t) * m_uTileCount);
    signature->addValue(texture != nullptr ? texture->getName() : 0U);
    signature->addValue(getBlendFunc());
    signature->addValue(getShaderProgram());
    bool opaque = false;
    const CCRect bounds = tileQuadBounds(atlas->quadsToRead(), atlas->getTotalQuads(), &opaque);
    signature->paints(bounds);
    // Corner alpha alone proves nothing about holes or see-through art, so the grid and texture
    // are checked as well before the area is declared covered.
    if (opaque && coversItsArea()) {
        signature->coversOpaquely(CCRect(0, 0, m_obContentSize.width, m_obContentSize.height));
    }
}

// Every cell of an upright grid holds a tile at least a cell large, cut from
// a fully opaque texture and drawn by the plain textured shader with a
// blend that keeps the source: nothing under the layer's area shows.
bool CCTMXLayer::coversItsArea() {
    if (m_pTileSet == nullptr || m_uLayerOrientation != CCTMXOrientationOrtho || !drawsOpaqueArt()) {
        return false;
    }
    // Larger tiles are accepted, as they still leave no gap; a smaller one would show a strip of
    // what lies below.
    if (m_pTileSet->m_tTileSize.width < m_tMapTileSize.width ||
        m_pTileSet->m_tTileSize.height < m_tMapTileSize.height) {
        return false;
    }
    const auto cells = static_cast<unsigned int>(m_tLayerSize.width * m_tLayerSize.height);
    // Also guards the loop below, which reads one value per cell and would run past the end of a
    // shorter array.
    if (m_uTileCount < cells || getTextureAtlas()->getTotalQuads() < cells) {
        return false;
    }
    for (unsigned int i = 0; i < cells; ++i) {
        if ((m_pTiles[i] & kCCTMXTileGIDMask) == 0) {
            return false;
        }
    }
    return true;
}

// Runs of equal tiles -----------------------------------------------------------------

void CCTMXLayer::draw() {
    CCTextureAtlas* tiles = getTextureAtlas();
    if (tiles == nullptr || tiles->getTotalQuads() == 0) {
        return;
    }
    chooseDrawing();
    if (m_pPicture == nullptr) {
        CCSpriteBatchNode::draw();
        return;
    }
    // The picture's pieces replace the tile quads entirely, so the base drawing is skipped.
    for (CCTextureAtlas* piece : m_pPicture->pieces()) {
        drawAtlas(piece);
    }
}

CCTextureAtlas* CCTMXLayer::atlasToDraw() {
    // Cheap to repeat: if the quads have not changed since the last choice, it returns at once.
    chooseDrawing();
    return m_bDrawsRuns ? m_pRunAtlas : getTextureAtlas();
}

// The picture and the strip are made again only when the layer shows a tile
// they lack (a new texture makes the next frame be drawn whole); a changed
// cell of the picture is composed on its own. Only what is drawn is kept.
void CCTMXLayer::chooseDrawing() {
    CCTextureAtlas* tiles = getTextureAtlas();
    if (m_uRunsVersion == tiles->quadsVersion()) {
        return;
    }
    // Recorded before the attempts, so a picture or strip that cannot be made is tried again after
    // the next change of quads, not at each frame.
    m_uRunsVersion = tiles->quadsVersion();
    const bool evenTiles = drawsInRuns();
    // drawsInRuns comes first because composePicture relies on what it checks: a tileset, a value
    // for each cell and no flip bits.
    if (!evenTiles || !composePicture()) {
        m_pPicture.reset();
    }
    if (m_pPicture != nullptr) {
        // The picture takes precedence, so the strip's atlas is let go. Its list of tiles goes
        // with it, as rebuildRuns would otherwise take those bands to exist.
        CC_SAFE_RELEASE_NULL(m_pRunAtlas);
        m_runGids.clear();
    }
    // Tried in order: picture, runs, then the layer's own quads when both fail.
    m_bDrawsRuns = evenTiles && m_pPicture == nullptr && rebuildRuns();
}

std::vector<CCRect> CCTMXLayer::cellTileRects() {
    const auto cells = static_cast<unsigned int>(m_tLayerSize.width * m_tLayerSize.height);
    std::vector<CCRect> rects;
    rects.reserve(cells);
    for (unsigned int i = 0; i < cells; ++i) {
        // Values are used unmasked; drawsInRuns has already refused layers with flip bits.
        rects.push_back(m_pTileSet->rectForGID(m_pTiles[i]));
    }
    return rects;
}

bool CCTMXLayer::composePicture() {
    const std::vector<CCRect> rects = cellTileRects();
    // An existing picture is adapted first. When it cannot take the new cells, a fresh one
    // replaces it, and a null result makes the caller fall back to runs.
    if (m_pPicture != nullptr && m_pPicture->recompose(rects)) {
        return true;
    }
    m_pPicture = CCTileLayerPicture::create(
        m_pTileSet->m_sSourceImage, rects, static_cast<unsigned int>(m_tLayerSize.width),
        static_cast<unsigned int>(m_tLayerSize.height), static_cast<unsigned int>(m_tMapTileSize.width),
        static_cast<unsigned int>(m_tMapTileSize.height), getTextureAtlas()->quadsToRead()[0].bl.vertices.z);
    return m_pPicture != nullptr;
}

// Every cell shows a whole unflipped tile of the map's tile size, opaque
// and untinted, each quad exactly its cell.
bool CCTMXLayer::drawsInRuns() {
    // Each condition protects something a run cannot carry: runs share one depth, use pixel sizes
    // as points and are written in plain white, so automatic depth, another scale or a tint would
    // be lost.
    if (!coversItsArea() || m_bUseAutomaticVertexZ || m_fContentScaleFactor != 1.0f ||
        !getTextureAtlas()->quadsAreWhite()) {
        return false;
    }
    // Stricter than coversItsArea: a larger tile would overlap its neighbours, which a quad of
    // exact cells cannot show.
    if (m_pTileSet->m_tTileSize.width != m_tMapTileSize.width ||
        m_pTileSet->m_tTileSize.height != m_tMapTileSize.height) {
        return false;
    }
    const auto cells = static_cast<unsigned int>(m_tLayerSize.width * m_tLayerSize.height);
    for (unsigned int i = 0; i < cells; ++i) {
        // Bands are cut from the tileset's rectangles as they are, so a flipped tile would be
        // shown unflipped.
        if ((m_pTiles[i] & ~kCCTMXTileGIDMask) != 0) {
            return false;
        }
    }
    return getTextureAtlas()->getTotalQuads() == cells;
}

void CCTMXLayer::collectTileBands(std::vector<unsigned int>* gids, std::vector<unsigned int>* bands) const {
    const auto cells = static_cast<unsigned int>(m_tLayerSize.width * m_tLayerSize.height);
    bands->resize(cells);
    for (unsigned int i = 0; i < cells; ++i) {
        // A tile's band is its place in gids, and new tiles are added at the end: with gids 7, the
        // cells 7, 9, 7 give bands 0, 1, 0 and leave gids 7, 9. The place is worked out before
        // push_back, which may invalidate the iterator.
        const auto found = std::find(gids->begin(), gids->end(), m_pTiles[i]);
        (*bands)[i] = static_cast<unsigned int>(found - gids->begin());
        if (found == gids->end()) {
            gids->push_back(m_pTiles[i]);
        }
    }
}

bool CCTMXLayer::rebuildRuns() {
    // Starts from the tiles already in the strip so that their bands keep their places. Tiles no
    // longer shown stay in the list too.
    std::vector<unsigned int> gids = m_runGids;
    std::vector<unsigned int> bands;
    collectTileBands(&gids, &bands);
    // An equal size means no new tile turned up, so the strip still serves and just the quads are
    // written anew.
    if (m_pRunAtlas != nullptr && gids.size() == m_runGids.size()) {
        m_pRunAtlas->removeAllQuads();
        addRunQuads(bands, m_uRunTilesAcross, static_cast<float>(m_pRunAtlas->getTexture()->getPixelsWide()),
                    static_cast<float>(m_pRunAtlas->getTexture()->getPixelsHigh()));
        return true;
    }
    // Old atlas and list are dropped together, and the list is set again only after success below;
    // a failure therefore leaves neither behind.
    CC_SAFE_RELEASE_NULL(m_pRunAtlas);
    m_runGids.clear();
    std::vector<CCRect> rects;
    for (unsigned int gid : gids) {
        rects.push_back(m_pTileSet->rectForGID(gid));
    }
    const auto tileWide = static_cast<unsigned int>(m_tMapTileSize.width);
    const auto tileHigh = static_cast<unsigned int>(m_tMapTileSize.height);
    const auto layerWide = static_cast<unsigned int>(m_tLayerSize.width);
    // A band need not be longer than a row, nor may it exceed the strip's largest side. The inner
    // max keeps the division from a zero divisor.
    const unsigned int tilesAcross =
        std::min(layerWide, CCTileStrip::kMaxSide / std::max(1u, CCTileStrip::texelsPerTile(tileWide)));
    CCTexture2D* strip = CCTileStrip::create(m_pTileSet->m_sSourceImage, rects, tileWide, tileHigh, tilesAcross);
    if (strip == nullptr) {
        return false;
    }
    m_pRunAtlas = new CCTextureAtlas();
    // One quad per cell is the worst case, when no two neighbours are equal, so later rewrites of
    // the runs always fit.
    if (!m_pRunAtlas->initWithTexture(strip, layerWide * static_cast<unsigned int>(m_tLayerSize.height))) {
        CC_SAFE_RELEASE_NULL(m_pRunAtlas);
        return false;
    }
    m_runGids = gids;
    m_uRunTilesAcross = tilesAcross;
    addRunQuads(bands, tilesAcross, static_cast<float>(strip->getPixelsWide()),
                static_cast<float>(strip->getPixelsHigh()));
    return true;
}

// A run is at most as long as a band of the strip; its quad is its cells'
// rectangle at the tiles' own depth.
void CCTMXLayer::addRunQuads(const std::vector<unsigned int>& bands, unsigned int tilesAcross, float texelsWide,
                             float texelsHigh) {
    const auto wide = static_cast<unsigned int>(m_tLayerSize.width);
    const auto high = static_cast<unsigned int>(m_tLayerSize.height);
    const float cellWide = m_tMapTileSize.width;
    const float cellHigh = m_tMapTileSize.height;
    const auto across = static_cast<float>(CCTileStrip::texelsPerTile(static_cast<unsigned int>(cellWide)));
    const auto down = static_cast<float>(CCTileStrip::texelsPerTile(static_cast<unsigned int>(cellHigh)));
    // The first quad's depth serves for all runs, which holds because drawsInRuns refuses
    // automatic depth.
    const float depth = getTextureAtlas()->quadsToRead()[0].bl.vertices.z;
    const ccColor4B white = ccc4(255, 255, 255, 255);
    unsigned int quads = 0;
    for (unsigned int row = 0; row < high; ++row) {
        // Row 0 is the top one: of 10 rows with 32-pixel cells, its lower edge is at 288.
        const float bottom = static_cast<float>(high - row - 1) * cellHigh;
        for (unsigned int column = 0; column < wide;) {
            const unsigned int band = bands[row * wide + column];
            unsigned int end = column + 1;
            // A run ends at the row's end, at a different tile or at the band's length: the cells
            // 4, 4, 4, 1 with tilesAcross 2 become runs of 2, 1 and 1.
            while (end < wide && end - column < tilesAcross && bands[row * wide + end] == band) {
                ++end;
            }
            const float left = static_cast<float>(column) * cellWide;
            const float right = static_cast<float>(end) * cellWide;
            // Texture coordinates are shares of the strip: 3 tiles of 32 texels in a strip 256
            // wide give u = 0.375, and band 2 in one 128 high spans 0.5 to 0.75.
            const float u = static_cast<float>(end - column) * across / texelsWide;
            const float top = static_cast<float>(band) * down / texelsHigh;
            const float base = static_cast<float>(band + 1) * down / texelsHigh;
            ccV3F_C4B_T2F_Quad quad{};
            quad.tl = {{left, bottom + cellHigh, depth}, white, {0, top}};
            quad.bl = {{left, bottom, depth}, white, {0, base}};
            quad.tr = {{right, bottom + cellHigh, depth}, white, {u, top}};
            quad.br = {{right, bottom, depth}, white, {u, base}};
            // Slots fill from 0 without gaps, as the run atlas is empty on entry: either new or
            // just cleared.
            m_pRunAtlas->updateQuad(&quad, quads++);
            // The next run starts where this one stopped; end is at least column + 1, so the loop
            // always advances.
            column = end;
        }
    }
}

CCTMXOrientation CCTMXLayer::getLayerOrientation() {
    return m_uLayerOrientation;
}
void CCTMXLayer::setLayerOrientation(CCTMXOrientation orientation) {
    m_uLayerOrientation = orientation;
}
CCDictionary* CCTMXLayer::getProperties() {
    return m_pProperties;
}

void CCTMXLayer::setTileSet(CCTMXTilesetInfo* tileset) {
    // Retained before the old one is released: if both are the same object, releasing first could
    // destroy it.
    CC_SAFE_RETAIN(tileset);
    CC_SAFE_RELEASE(m_pTileSet);
    m_pTileSet = tileset;
}

void CCTMXLayer::setProperties(CCDictionary* properties) {
    // Same order as in setTileSet, for the same reason; null is accepted and leaves the layer
    // without properties.
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

}  // namespace engine
