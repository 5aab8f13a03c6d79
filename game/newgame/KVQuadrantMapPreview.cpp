/*
 * Draws a galaxy's quadrants, gates and starting places on a tiled world map that can be panned
 * and zoomed, with a HUD and an atlas layered above it. Loading opens the galaxy for the map row's
 * seed, marks the quadrants and fills a table that holds a quadrant id for every tile. Taps, holds
 * and a resting pointer all find their quadrant through that table, after the HUD's areas have
 * been ruled out. A tap leads to the quadrant dialog, which can open the atlas; a hold or a
 * resting pointer shows a small popup instead. Moves, zooms and recentring share one pan target,
 * kept within the limits for the current scale.
 */
#include "game/newgame/KVQuadrantMapPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCAnimate.h"
#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSet.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouch.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/atlas/KVWorldListMapPreview.h"
#include "game/galaxy/KVGalaxySeed.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVPointerWatch.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "ui/base/SceneFade.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

const char* kWorldV1 = "maps/world_map.tmx";
const char* kWorldV2 = "maps/world_map2.tmx";
const char* kGalaxyV1 = "tiles/qmap_galaxy.jpg";
const char* kGalaxyV2 = "tiles/qmap_galaxy2.jpg";
// The id given to showDialogWithContent; onDialogResult compares it before acting on an answer.
const int kQuadrantDialog = 2;
const int kQuadrantHoverTag = 1001;
const int kQuadrantHoldTag = 7525;
const float kQuadrantHoldDelay = 0.35f;
// Added to a gate's id to tag its line in the mark layer, so gate 12 has the tag 60012.
const int kGateTagBase = 60000;
const float kBackFade = 0.25f;
const float kKeyBackFade = 0.18f;
const float kKeyStep = 64;
const float kMoveSeconds = 0.1f;
// The pan started by moveMapBy carries this tag, so a later move, zoom or recentring can stop it
// before setting its own position.
const int kPreviewPanTag = 7411;
// The largest scale of a quadrant's name; separateNames may go below it where names crowd each
// other.
const float kQuadrantNameScale = 0.8f;
const int kAtlasTag = 9992;
const int kPreviewBottomMenuTag = 9972;
const float kPreviewBottomBarWidth = 532;
// Back answers before any dialog's veil, so it leaves the preview even with
// the quadrant dialog open.
const int kPreviewBackPriority = -2200;
// Room between the bottom bar's top and the quadrant dialog's frame.
const float kDialogBarGap = 4;
// Room between the quadrant dialog heading's columns.
const float kHeadingColumnGap = 24;

// Kinds 1 to 7 index the table from 0, so kind 3 gives the industrial mark, and kinds 5 and 6
// share the wild one. A kind outside that range gives nullptr, which markQuadrant's addMark takes
// as nothing to draw.
const char* regionKindMark(int kind) {
    static const char* const kMarks[] = {
        "mapmark_zone_pop.png",  "mapmark_zone_mining.png", "mapmark_zone_industrial.png", "mapmark_zone_farming.png",
        "mapmark_zone_wild.png", "mapmark_zone_wild.png",   "mapmark_zone_hightech.png"};
    return kind >= 1 && kind <= 7 ? kMarks[kind - 1] : nullptr;
}

float distanceBetween(const CCPoint& a, const CCPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

float objectNumber(engine::CCDictionary* object, const char* key) {
    return object->valueForKey(key)->floatValue();
}

// Keys that move the map, with the offset each press moves it by.
struct KeyMove {
    // The offset moves the map and not the view: a dx of 64 slides the map to the right and
    // uncovers what lies to its left.
    int keyCode;
    float dx;
    float dy;
};
// No key code appears twice, so the first match in keyPressed is the whole answer. The last row
// moves 64 along both axes, a diagonal step of about 90.
const KeyMove kKeyMoves[] = {
    {37, kKeyStep, 0},        {100, kKeyStep, 0},        {38, 0, -kKeyStep},         {104, 0, -kKeyStep},
    {39, -kKeyStep, 0},       {102, -kKeyStep, 0},       {40, 0, kKeyStep},          {98, 0, kKeyStep},
    {97, kKeyStep, kKeyStep}, {99, -kKeyStep, kKeyStep}, {103, kKeyStep, -kKeyStep}, {105, -kKeyStep, -kKeyStep},
};

}  // namespace

KVQuadrantMapPreview::KVQuadrantMapPreview() = default;

// The HUD and atlas layers must be handed over before buildHud runs, because buildHud returns at
// once without a HUD layer. The depths 0, 1 and 2 keep the HUD above the map and the atlas above
// both.
engine::CCScene* KVQuadrantMapPreview::createScene(int mapId) {
    KVQuadrantMapPreview* preview = create(mapId);
    if (preview == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    engine::CCLayer* hud = engine::CCLayer::create();
    engine::CCLayer* atlas = engine::CCLayer::create();
    scene->addChildWithZ(preview, 0);
    scene->addChildWithZ(hud, 1);
    scene->addChildWithZ(atlas, 2);
    preview->setHudLayer(hud);
    preview->setAtlasLayer(atlas);
    preview->buildHud();
    return scene;
}

// A failed init deletes the half-built preview, so the destructor has to cope with members that
// were never filled.
KVQuadrantMapPreview* KVQuadrantMapPreview::create(int mapId) {
    auto* preview = new KVQuadrantMapPreview();
    if (preview->init(mapId)) {
        preview->autorelease();
        return preview;
    }
    delete preview;
    return nullptr;
}

// These are the objects that init and loadWorld retained. Loading can stop at several points, so a
// null here means that its step was not reached.
KVQuadrantMapPreview::~KVQuadrantMapPreview() {
    for (engine::CCObject* held : std::initializer_list<engine::CCObject*>{m_tileMap, m_quadrantObjects, m_quadrants,
                                                                           m_gates, m_regions, m_mapRow}) {
        if (held != nullptr) {
            held->release();
        }
    }
    // Both keys are given, so the large picture leaves the texture cache whichever version of the
    // world was shown.
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(kGalaxyV1);
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(kGalaxyV2);
}

// The content size is set first because loadWorld reads it to centre and scale the map, and the
// databases are opened before the map row is read and the galaxy generated from its seed.
bool KVQuadrantMapPreview::init(int mapId) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    setScreenSize(win);
    openDataDb();
    openCoreDb();
    m_mapRow = getCoreDb()->readMap(mapId);
    // Retained before the id is checked, so that the destructor's release is balanced on the
    // failing path as well.
    m_mapRow->retain();
    // A negative id marks a row that was not found, and without a row there is no seed to show.
    if (m_mapRow->getId() < 0) {
        return false;
    }
    KWGMapDb map;
    KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(map, mapId, m_mapRow->getMapSeed());

    const float w = win.width;
    const float h = win.height;
    // Areas of the screen where a touch or pointer does not reach the quadrants beneath, measured
    // from the bottom left. On a screen 768 high the first one covers y from 703 to 768. The entry
    // at index 6 is filled by buildHud, once the bottom bar has a size.
    m_hudRects[0] = engine::CCRect(0, h - 65, w, 65);
    m_hudRects[1] = engine::CCRect(0, h / 2 - 50, 100, 100);
    m_hudRects[2] = engine::CCRect(0, 0, 568, 95);
    m_hudRects[3] = engine::CCRect(w - 405, 0, 405, 95);
    m_hudRects[4] = engine::CCRect(0, 0, w, 45);
    m_hudRects[5] = engine::CCRect(w / 2 - 264, h - 108, 538, 50);

    const bool shown = loadWorld(map);
    // Closed on success and failure alike. What is needed later was copied into models while
    // loading; systemsByFaction and openAtlas open the galaxy again for themselves.
    map.close();
    if (!shown) {
        return false;
    }
    setTouchEnabled(true);
    if (KVPointerWatch* watch = KVPointerWatch::create([this](const CCPoint& point) { pointerAt(point); })) {
        // Ahead of Back too, which answers before the usual menus.
        watch->setTouchPriority(kPreviewBackPriority - 1);
        addChildWithZ(watch, 0);
    }
    return true;
}

// The order matters: the hit table, the mark batch, the starting quadrants and the regions must
// all exist before markQuadrants uses them. Returning false leaves earlier objects retained for
// the destructor to release.
bool KVQuadrantMapPreview::loadWorld(KWGMapDb& map) {
    KVGalaxySeed seed;
    // Version 2 needs a seed that parses without error. A seed that fails to parse is shown with
    // the version 1 map and picture.
    const bool version2 = KVGalaxySeed::parse(m_mapRow->getMapSeed(), seed) == KVGalaxySeed::None && seed.version == 2;
    m_tileMap = engine::CCTMXTiledMap::create(version2 ? kWorldV2 : kWorldV1);
    if (m_tileMap == nullptr) {
        return false;
    }
    m_tileMap->retain();
    engine::CCTMXObjectGroup* quadrantObjects = m_tileMap->objectGroupNamed("Quadrants");
    if (quadrantObjects == nullptr) {
        return false;
    }
    m_quadrantObjects = quadrantObjects;
    m_quadrantObjects->retain();
    // The gate and quadrant tile layers are never drawn; a file that marks
    // them invisible has them left out of the map altogether.
    for (const char* name : {"GateTiles", "QuadrantTiles"}) {
        if (engine::CCTMXLayer* layer = m_tileMap->layerNamed(name)) {
            layer->setVisible(false);
        }
    }
    const CCSize mapSize = m_tileMap->getMapSize();
    m_hitColumns = static_cast<int>(mapSize.width);
    m_hitRows = static_cast<int>(mapSize.height);
    // One quadrant id per tile, stored row after row, with 0 for no quadrant. A map of 100 by 80
    // tiles has 8000 entries.
    m_hitTiles.assign(static_cast<size_t>(m_hitColumns) * static_cast<size_t>(m_hitRows), 0);

    // Retained because the dialog, the popup and focusQuadrant look quadrants up long after the
    // loading database is closed.
    m_quadrants = map.readActiveQuadrantsById();
    m_quadrants->retain();
    m_gates = map.readActiveGatesById();
    m_gates->retain();
    // Depths inside the tile map: the galaxy picture at -1, gate lines at 1000, marks at 1001,
    // names at 1002 and the tile highlight at 1003. Lines therefore run beneath the marks they
    // join.
    m_markBatch = engine::CCSpriteBatchNode::create("sheets/mapbatch.png", 29);
    m_tileMap->addChildWithZ(m_markBatch, 1001);
    m_markLayer = engine::CCLayer::create();
    m_tileMap->addChildWithZ(m_markLayer, 1000);

    engine::CCDictElement* element = nullptr;
    // Gate lines take their ends from the map file's objects and not from the marks, so they can
    // be drawn before the quadrants are marked.
    CCDICT_FOREACH(m_gates, element) {
        drawGateLine(static_cast<KVEMapGateModel*>(element->getObject()));
    }
    // Finds the starting quadrant of factions 1 to 9. The entry is keyed by the faction stored on
    // the row, and a faction without such a row gets no entry, so later lookups must test for the
    // end of the map.
    for (int factionId = 1; factionId <= 9; ++factionId) {
        KVEMapQuadrantModel* start = map.readSafeQuadrant(factionId);
        if (start->getId() > 0) {
            m_startQuadrants[start->getFactionId()] = start->getId();
        }
    }
    m_regions = engine::CCDictionary::create();
    m_regions->retain();
    engine::CCArray* regions = getDataDb()->readRegions();
    for (unsigned int i = 0; i < regions->count(); ++i) {
        auto* region = static_cast<KVERegionModel*>(regions->objectAtIndex(i));
        m_regions->setObjectForIntKey(region, region->getId());
    }
    // The picture follows the same version test as the tile map, so the two match.
    markQuadrants(map, version2 ? kGalaxyV2 : kGalaxyV1);

    const CCSize win = getContentSize();
    // The stars are a child of this layer and not of the map, one level above it, so they stay
    // still on the screen while the map moves and scales beneath them.
    if (auto* stars = engine::CCParticleSystemQuad::create("peffs/peff_kickstarter_starfield.plist")) {
        stars->setScale(5);
        stars->setPosition(CCPoint(win.width / 2, win.height / 2));
        addChildWithZ(stars, 2);
    }
    addChildWithZ(m_tileMap, 1);
    // The popup may fail to be created without stopping the load, which is why showing and hiding
    // it both test for null.
    m_quadrantHover = KVHoverMap::create(CCSize(560, 140), kQuadrantHoverTag);
    if (m_quadrantHover != nullptr) {
        m_tileMap->addChild(m_quadrantHover, 22, kQuadrantHoverTag);
    }
    setMapScale(1.0f);
    return true;
}

// The name of each map object is a quadrant id in text. Objects whose id is not among the active
// quadrants are skipped, and so do not shift the average that places the picture.
void KVQuadrantMapPreview::markQuadrants(KWGMapDb& map, const char* galaxyPicture) {
    engine::CCArray* objects = m_quadrantObjects->getObjects();
    CCPoint sum(0, 0);
    int marked = 0;
    std::vector<engine::CCLabelBMFont*> names;
    for (unsigned int i = 0; objects != nullptr && i < objects->count(); ++i) {
        auto* object = static_cast<engine::CCDictionary*>(objects->objectAtIndex(i));
        const int quadrantId = object->valueForKey("name")->intValue();
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(m_quadrants->objectForIntKey(quadrantId));
        if (quadrant == nullptr) {
            continue;
        }
        // The tile is the one under the object's own x and y, not under its middle, which
        // quadrantObjectCentre works out for the gate lines.
        const CCPoint tile = positionToTile(CCPoint(objectNumber(object, "x"), objectNumber(object, "y")));
        names.push_back(markQuadrant(map, quadrant, tile));
        sum = CCPoint(sum.x + tile.x, sum.y + tile.y);
        ++marked;
    }
    // Runs after the loop because a name's room depends on where all the others ended up.
    separateNames(names);
    // The average is floored to a whole tile: quadrants at tiles (10, 20) and (13, 25) sum to (23,
    // 45), halve to (11.5, 22.5) and give (11, 22). With nothing marked the division is avoided
    // and the default point is used.
    const CCPoint average = marked > 0 ? CCPoint(std::floor(sum.x / marked), std::floor(sum.y / marked)) : CCPoint();
    const CCPoint centre = tileToPosition(average);
    engine::CCSprite* galaxy = engine::CCSprite::create(galaxyPicture);
    if (galaxy != nullptr) {
        galaxy->setPosition(centre);
        m_tileMap->addChildWithZ(galaxy, -1);
        const CCSize win = getContentSize();
        const CCSize picture = galaxy->getContentSize();
        if (picture.width > 0 && picture.height > 0) {
            // The scale at which the whole picture fits on the screen, and the limit zoomOut
            // tests. A 4096 by 2048 picture on a 1024 by 768 screen gives the smaller of 0.25 and
            // 0.375, so 0.25.
            m_minScale = std::min(win.width / picture.width, win.height / picture.height);
        }
    }
    centerOnPosition(centre, true);
}

// Two names on one band (their lines overlap in height) each keep to their
// half of the gap between their quadrants, at most at the names' own scale.
void KVQuadrantMapPreview::separateNames(const std::vector<engine::CCLabelBMFont*>& names) {
    constexpr float kGap = 10;
    for (engine::CCLabelBMFont* name : names) {
        // The height is the name's scaled one, read before this pass changes its scale. Of the
        // other names only positions are read, so shrinking one name does not alter the result for
        // the next.
        const float height = name->getContentSize().height * name->getScaleY();
        // Stays at -1 while no name shares the band, and such a name keeps its scale.
        float room = -1;
        for (engine::CCLabelBMFont* other : names) {
            const float dy = std::fabs(other->getPositionY() - name->getPositionY());
            const float dx = std::fabs(other->getPositionX() - name->getPositionX());
            if (other != name && dy < height && (room < 0 || dx < room)) {
                room = dx;
            }
        }
        const float width = name->getContentSize().width;
        if (room >= 0 && width > 0) {
            // Two names 200 wide whose centres are 120 apart get (120 - 10) / 200 = 0.55. Each is
            // then 110 wide, which leaves the gap of 10 between them.
            name->setScale(std::min(kQuadrantNameScale, (room - kGap) / width));
        }
    }
}

engine::CCLabelBMFont* KVQuadrantMapPreview::markQuadrant(KWGMapDb& map, KVEMapQuadrantModel* quadrant,
                                                          const CCPoint& tile) {
    // A quadrant answers on its own tile and the eight around it. Where two quadrants come close,
    // the one marked later takes the shared tiles.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The neighbours of an edge quadrant lie partly off the map.
            const int index = hitIndex(CCPoint(tile.x + dx, tile.y + dy));
            if (index >= 0) {
                m_hitTiles[static_cast<size_t>(index)] = quadrant->getId();
            }
        }
    }
    // Kept on the model for focusQuadrant, which takes a negative column as a quadrant without a
    // place on the map.
    quadrant->setTileX(static_cast<int>(tile.x));
    quadrant->setTileY(static_cast<int>(tile.y));

    const CCPoint centre = tileToPosition(tile);
    // Adds one sprite of the sprite sheets at a map position; a null frame name means that there
    // is nothing to mark.
    auto addMark = [this](const char* frame, const CCPoint& at, float scale, int z) {
        if (frame == nullptr) {
            return;
        }
        engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName(frame);
        mark->setPosition(at);
        mark->setScale(scale);
        // A mark from another sheet cannot share the batch's texture.
        if (mark->getTexture() == m_markBatch->getTexture()) {
            m_markBatch->addChildWithZ(mark, z);
        } else {
            m_tileMap->addChildWithZ(mark, 1001);
        }
    };
    auto* region = static_cast<KVERegionModel*>(m_regions->objectForIntKey(quadrant->getRegionId()));
    addMark("mapmark_quad.png", centre, 0.65f, 0);
    // The region's respawn dice value serves as the kind here. Without a region the kind is 0, for
    // which no mark exists.
    addMark(regionKindMark(region != nullptr ? region->getRespawnDice() : 0), centre, 0.65f, 0);
    engine::CCLabelBMFont* name = label(quadrant->getName().c_str(), -1, kKWGFontTitle, 420);
    // Must be set before separateNames, which measures the line's height with this scale.
    name->setScale(kQuadrantNameScale);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    name->setPosition(CCPoint(centre.x, centre.y - 35));
    m_tileMap->addChildWithZ(name, 1002);
    addMark(factionSmallBannerImage(quadrant->getFactionId()), CCPoint(centre.x, centre.y - 68), 0.65f, 0);
    // The resource is copied onto the quadrant now, because the dialog asks for it after this
    // database has been closed.
    KVEMapResourceQuadrantModel* resource = map.readMapResourceQuadrant(quadrant->getId());
    if (resource->getId() > 0) {
        addMark("mapmark_rtg.png", CCPoint(centre.x + 1.45f * m_markUnit, centre.y + 0.9f * m_markUnit), 1.0f, 15);
        quadrant->setResourceQuadrantId(resource->getResourceId());
        quadrant->setResourceName(resourceName(resource->getResourceId()));
    }
    // The quadrant's faction must have a recorded start and this must be it; other quadrants of
    // the same faction get no starter mark.
    auto start = m_startQuadrants.find(quadrant->getFactionId());
    if (start != m_startQuadrants.end() && start->second == quadrant->getId()) {
        addMark("mapmarp_starter_over_qmap.png", centre, 0.9f, 15);
    }
    return name;
}

// Gives the middle of the quadrant's rectangle in map units. When no object bears the id it
// returns false and leaves centre untouched, so callers must check the result before using it.
bool KVQuadrantMapPreview::quadrantObjectCentre(int quadrantId, CCPoint& centre) {
    engine::CCArray* objects = m_quadrantObjects->getObjects();
    for (unsigned int i = 0; objects != nullptr && i < objects->count(); ++i) {
        auto* object = static_cast<engine::CCDictionary*>(objects->objectAtIndex(i));
        if (object->valueForKey("name")->intValue() == quadrantId) {
            centre = CCPoint(objectNumber(object, "x") + objectNumber(object, "width") / 2,
                             objectNumber(object, "y") + objectNumber(object, "height") / 2);
            return true;
        }
    }
    return false;
}

// Builds a flat strip as long as the line, with its parts laid out along x, then turns and places
// the strip as a whole. Its right end points toward the gate's first quadrant.
void KVQuadrantMapPreview::drawGateLine(KVEMapGateModel* gate) {
    CCPoint a;
    CCPoint b;
    // A gate whose end has no place on the world map draws no line.
    if (!quadrantObjectCentre(gate->getQuadrant1_id(), a) || !quadrantObjectCentre(gate->getQuadrant2_id(), b)) {
        return;
    }
    // With the first end at (300, 400) and the second at (0, 0), the angle is about 53.13 degrees
    // and the length is the root of 250000, which is 500.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    // The squares' whole parts are added before the root is taken.
    const long long squares = static_cast<long long>(dx * dx) + static_cast<long long>(dy * dy);
    const float length = std::sqrt(static_cast<float>(squares));
    // Shortened by half a mark unit, so a length of 500 with a unit of 40 leaves 480. Ends closer
    // together than that give an empty strip and not a negative width.
    const float run = std::max(0.0f, length - m_markUnit / 2);

    auto* container = engine::extension::CCScale9Sprite::createWithSpriteFrameName("clear.png");
    container->setContentSize(CCSize(run, 20));
    const engine::CCRect insets(15, 1, 20, 18);
    // The plain line and its highlighted twin lie on top of each other under the tags 1000 and
    // 1001, and the highlight starts hidden.
    for (const auto& part : {std::make_pair("qmap_line.png", 1000), std::make_pair("qmap_line_highlight.png", 1001)}) {
        auto* line = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(part.first, insets);
        line->setContentSize(CCSize(run, 20));
        line->setPosition(CCPoint(run / 2, 10));
        line->setTag(part.second);
        line->setVisible(part.second == 1000);
        container->addChildKeepZ(line);
    }
    // One arrow travels in each direction: tag 1002 from the left end, and tag 1003 mirrored from
    // the right end.
    for (int i = 0; i < 2; ++i) {
        const bool forward = i == 0;
        engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName("qmap_arrow_f1.png");
        arrow->setTag(1002 + i);
        arrow->setFlipX(!forward);
        const CCPoint from(forward ? 0 : run, 10);
        arrow->setPosition(from);
        engine::CCAnimation* frames = engine::CCAnimation::create();
        engine::CCSpriteFrameCache* cache = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
        frames->addSpriteFrame(cache->spriteFrameByName("qmap_arrow_f1.png"));
        frames->addSpriteFrame(cache->spriteFrameByName("qmap_arrow_f2.png"));
        frames->setDelayPerUnit(0.25f);
        // Runs beside the travel action: this one swaps the picture every quarter second while the
        // other moves the arrow.
        arrow->runAction(engine::CCRepeatForever::create(engine::CCAnimate::create(frames)));
        // The duration grows with the length, so arrows cover 40 units a second on average
        // whatever the line: 480 units take 12 seconds. At the far end the arrow fades out, jumps
        // back unseen and fades in; without the jump each round would start where the last one
        // ended.
        engine::CCActionInterval* travel = engine::CCSequence::create(
            engine::CCEaseInOut::create(engine::CCMoveBy::create(run * 0.025f, CCPoint(forward ? run : -run, 0)), 1),
            engine::CCFadeOut::create(0.1f), engine::CCMoveTo::create(0, from), engine::CCFadeIn::create(0.1f),
            nullptr);
        arrow->runAction(engine::CCRepeatForever::create(travel));
        container->addChildKeepZ(arrow);
    }
    container->setTag(gate->getId() + kGateTagBase);
    // The angle was measured counterclockwise, while a node's rotation turns clockwise, hence the
    // sign.
    container->setRotation(-angle);
    container->setPosition(CCPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
    m_markLayer->addChildWithZ(container, 100);
}

// ---- Coordinates

CCPoint KVQuadrantMapPreview::positionToTile(const CCPoint& position) {
    // Positions count y upward from the bottom and tile rows count downward from the top. On a map
    // 100 tiles high with tiles of 32, (70, 3100) gives column 2 and row floor(100 / 32) = 3.
    // Flooring gives points outside the map negative tiles, which hitIndex rejects.
    const CCSize tileSize = m_tileMap->getTileSize();
    const CCSize mapSize = m_tileMap->getMapSize();
    return CCPoint(std::floor(position.x / tileSize.width),
                   std::floor((mapSize.height * tileSize.height - position.y) / tileSize.height));
}

CCPoint KVQuadrantMapPreview::tileToPosition(const CCPoint& tile) {
    // Returns the middle of the tile, so a trip through positionToTile and back snaps to the
    // centre. With the same map, tile (2, 3) gives x 2 * 32 + 16 = 80 and y 97 * 32 - 16 = 3088.
    const CCSize tileSize = m_tileMap->getTileSize();
    const CCSize mapSize = m_tileMap->getMapSize();
    return CCPoint(tile.x * tileSize.width + tileSize.width / 2,
                   (mapSize.height - tile.y) * tileSize.height - tileSize.height / 2);
}

int KVQuadrantMapPreview::hitIndex(const CCPoint& tile) const {
    const int column = static_cast<int>(tile.x);
    const int row = static_cast<int>(tile.y);
    // The sign is tested on the unconverted values because the conversion drops the fraction and
    // would turn -0.5 into a valid 0. With 100 columns, tile (2, 3) has the index 302.
    if (tile.x < 0 || tile.y < 0 || column >= m_hitColumns || row >= m_hitRows) {
        return -1;
    }
    return row * m_hitColumns + column;
}

// Returns 0 both for a tile off the map and for one that belongs to no quadrant, so callers test
// for a value above 0.
int KVQuadrantMapPreview::quadrantAtTile(const CCPoint& tile) {
    const int index = hitIndex(tile);
    return index >= 0 ? m_hitTiles[static_cast<size_t>(index)] : 0;
}

int KVQuadrantMapPreview::quadrantAtScreenPoint(const CCPoint& screenPoint) {
    // The HUD is tested first and in screen coordinates, since its areas do not move with the map.
    // The conversion that follows undoes the map's pan and scale.
    if (isOnHud(screenPoint)) {
        return 0;
    }
    return quadrantAtTile(positionToTile(m_tileMap->convertToNodeSpace(screenPoint)));
}

bool KVQuadrantMapPreview::isOnHud(const CCPoint& screenPoint) const {
    for (const engine::CCRect& rect : m_hudRects) {
        if (rect.containsPoint(screenPoint)) {
            return true;
        }
    }
    return false;
}

// ---- HUD

void KVQuadrantMapPreview::buildHud() {
    if (m_hudLayer == nullptr) {
        return;
    }
    const CCSize win = getContentSize();
    engine::CCMenuItemSprite* back = menuItem("btn_minigameblue2", this, menu_selector(KVQuadrantMapPreview::back));
    // The button's normal and pressed pictures each get their own text sprite, centred, so the
    // caption changes together with the button.
    for (const auto& state : {std::make_pair(back->getNormalImage(), "btn_text_backblue_normal.png"),
                              std::make_pair(back->getSelectedImage(), "btn_text_backblue_pressed.png")}) {
        if (state.first != nullptr) {
            engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(state.second);
            const CCSize size = state.first->getContentSize();
            text->setPosition(CCPoint(size.width / 2, size.height / 2));
            state.first->addChildKeepZ(text);
        }
    }
    engine::CCMenu* menu = engine::CCMenu::create(back, nullptr);
    menu->setTouchPriority(kPreviewBackPriority);
    engine::CCNode* bar =
        KVBottomBar::place(m_hudLayer, menu, win.width / 2, kPreviewBottomBarWidth, 1, 2000, kPreviewBottomMenuTag);
    // A tap on the bar beside Back is not a tap on the map under it.
    m_hudRects[6] = bar->boundingBox();

    engine::CCLabelBMFont* title = label(m_mapRow->getName().c_str(), 2003, kKVFontTableTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height));
    auto* header = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
        "main_hud_header.png", engine::CCRect(160, 20, 10, 10));
    // The header grows with the title: a title 212.6 wide gives floor(312.6) + 348 = 660.
    const float headerWidth = std::floor(title->getContentSize().width + 100) + 348;
    header->setContentSize(CCSize(headerWidth, header->getContentSize().height));
    header->setPosition(CCPoint(win.width / 2, win.height - 28));
    header->setTag(2002);
    m_hudLayer->addChildWithZ(header, 1);
    m_hudLayer->addChildWithZ(title, 2);
    engine::CCLabelBMFont* seed = label(m_mapRow->getMapSeed().c_str(), 28001, kKWGFontSmallBlue, 0);
    seed->setAnchorPoint(CCPoint(0.5f, 1));
    seed->setPosition(CCPoint(win.width / 2, win.height - 26));
    m_hudLayer->addChildWithZ(seed, 2);
}

// Any open dialog is closed first, and input goes off before the fade starts, so a second tap
// during the fade does not ask for another pop.
void KVQuadrantMapPreview::back(engine::CCObject*) {
    playSfx1();
    closeDialog();
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kBackFade);
}

// ---- View

float KVQuadrantMapPreview::getMapScale() const {
    // Without a map the scale counts as 1, so callers can divide by it.
    return m_tileMap != nullptr ? m_tileMap->getScale() : 1.0f;
}

void KVQuadrantMapPreview::setMapScale(float scale) {
    const float old = getMapScale();
    // Set before the clamp below, which reads the scale back from the map to work out how far it
    // may move.
    m_tileMap->setScale(scale);
    if (old > 0) {
        const CCPoint at = m_tileMap->getPosition();
        m_tileMap->stopActionByTag(kPreviewPanTag);
        // The position is scaled by the same ratio, which keeps the map point at the screen's
        // lower left corner in place: going from 1 to 1.1 moves (-400, -200) to (-440, -220). The
        // clamp can shift it after that. A running pan is stopped because its goal belonged to the
        // old scale.
        m_panTarget = clampedMapPosition(CCPoint(at.x * scale / old, at.y * scale / old));
        m_tileMap->setPosition(m_panTarget);
    }
}

void KVQuadrantMapPreview::zoomIn() {
    if (getMapScale() < m_maxScale) {
        setMapScale(getMapScale() + 0.1f);
    }
}

void KVQuadrantMapPreview::zoomOut() {
    if (getMapScale() > m_minScale) {
        // The steps in and out differ: from 1.0, one step in and one step out end at 1.04.
        setMapScale(getMapScale() - 0.06f);
    }
}

// Pans toward where the moves so far were heading, never past the map: a
// map wider (higher) than the screen keeps covering it, a smaller one stays
// wholly on it.
void KVQuadrantMapPreview::moveMapBy(const CCPoint& offset) {
    m_tileMap->stopActionByTag(kPreviewPanTag);
    // Added to the target and not to the current position. Two key steps of 64 in quick succession
    // thus move the map 128, even when the second interrupts the first halfway.
    m_panTarget = clampedMapPosition(CCPoint(m_panTarget.x + offset.x, m_panTarget.y + offset.y));
    engine::CCAction* pan = engine::CCMoveTo::create(kMoveSeconds, m_panTarget);
    pan->setTag(kPreviewPanTag);
    m_tileMap->runAction(pan);
}

// Gives the nearest allowed position at the map's present scale, so the scale must be set before
// this is called.
CCPoint KVQuadrantMapPreview::clampedMapPosition(const CCPoint& position) const {
    const CCSize win = getContentSize();
    const CCSize map = m_tileMap->getContentSize();
    const float scale = m_tileMap->getScale();
    auto clampAxis = [](float value, float window, float extent) {
        // A window of 1000 over a map of 3000 has a slack of -2000, so values are held between
        // -2000 and 0 and no empty edge shows. A map of 600 has a slack of 400 and may stand
        // anywhere from 0 to 400.
        const float slack = window - extent;
        return std::max(std::min(0.0f, slack), std::min(std::max(0.0f, slack), value));
    };
    return CCPoint(clampAxis(position.x, win.width, map.width * scale),
                   clampAxis(position.y, win.height, map.height * scale));
}

void KVQuadrantMapPreview::centerOnPosition(const CCPoint& position, bool immediate) {
    const CCSize win = getContentSize();
    const float scale = getMapScale();
    const CCPoint scaled(position.x * scale, position.y * scale);
    // An open atlas covers the left of the screen, so the target moves to the middle of what
    // remains. With a screen 1024 wide and a panel of 400, x becomes 512 + 200 = 712, halfway
    // between 400 and 1024.
    const CCPoint target(win.width / 2 + (m_atlasOpen ? m_atlasWidth / 2 : 0), win.height / 2);
    // Because of the clamp, a point near the map's edge may end up away from the target.
    const CCPoint to = clampedMapPosition(CCPoint(target.x - scaled.x, target.y - scaled.y));
    m_tileMap->stopActionByTag(kPreviewPanTag);
    // Recorded here too, so that the next key or drag continues from this place and not from the
    // goal of an earlier pan.
    m_panTarget = to;
    if (immediate) {
        m_tileMap->setPosition(to);
    } else {
        m_tileMap->runAction(engine::CCEaseInOut::create(engine::CCMoveTo::create(0.6f, to), 2));
    }
}

void KVQuadrantMapPreview::highlightTile(const CCPoint& tile, bool) {
    const CCPoint centre = tileToPosition(tile);
    centerOnPosition(centre, true);
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("tile_highlight.png");
    // Starts fully transparent so that the fade below brings it in without a flash.
    mark->setOpacity(0);
    mark->setScale(1.25f);
    mark->setPosition(centre);
    // The mark removes itself after 0.25 + 1 + 0.25 = 1.5 seconds. The spin below is over by then,
    // at 0.95 seconds.
    mark->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1),
                                               engine::CCFadeOut::create(0.25f), engine::CCRemoveSelf::create(true),
                                               nullptr));
    mark->runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.2f), engine::CCEaseIn::create(engine::CCRotateBy::create(0.75f, 580), 2)));
    m_tileMap->addChildWithZ(mark, 1003);
}

void KVQuadrantMapPreview::focusQuadrant(int quadrantId) {
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(m_quadrants->objectForIntKey(quadrantId));
    // An unknown id and a quadrant that was not placed on the map get the same message, and the
    // view stays where it is.
    if (quadrant == nullptr || quadrant->getTileX() < 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Could not locate valid Quadrant %d", quadrantId);
        showToast(text);
        return;
    }
    highlightTile(CCPoint(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY())), true);
}

// ---- Quadrant dialog

void KVQuadrantMapPreview::openQuadrantDialog(int quadrantId) {
    // Gathers what is known of the quadrant into one column of rows, shows it as a dialog above
    // the bottom bar, and remembers the quadrant for the answer. An unknown id does nothing, not
    // even a sound.
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(m_quadrants->objectForIntKey(quadrantId));
    if (quadrant == nullptr) {
        return;
    }
    playSfx1();
    auto* region = static_cast<KVERegionModel*>(m_regions->objectForIntKey(quadrant->getRegionId()));
    const int kind = region != nullptr ? region->getRespawnDice() : 0;
    // The sum of the region's lowest and highest level: levels 3 to 5 read as 8 Danger.
    // showQuadrantHover uses the same sum, so popup and dialog agree as long as both are changed
    // together.
    const int danger = region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
    const CCSize win = getContentSize();
    // A screen 1024 wide gives 824. From 1175 upward the width stays at 975.
    const float width = std::min(win.width - 200, 975.0f);
    KVELinearLayer* content = KVELinearLayer::create();
    content->setWidth(static_cast<int>(width));
    content->addNode(
        headingRow({quadrant->getName(), factionName(quadrant->getFactionId()), regionKindName(kind)}, width));
    char text[256];
    std::snprintf(text, sizeof text, "%d Danger\n", danger);
    content->addNode(label(text, -1, kKVFontTableTitle, width));

    const std::array<int, kKVHoverMapFactionCount> systems = systemsByFaction(quadrant);
    for (int faction = 0; faction < kKVHoverMapFactionCount; ++faction) {
        // Factions without systems in this quadrant get no row.
        if (systems[static_cast<size_t>(faction)] == 0) {
            continue;
        }
        std::snprintf(text, sizeof text, "%d %s Systems", systems[static_cast<size_t>(faction)], factionName(faction));
        content->addNode(iconLabelBlock(text, -1, factionSmallBannerImage(faction), CCPoint(0, 0), true, 1.0f));
    }
    if (quadrant->getResourceQuadrantId() > 0) {
        const std::string supply = "Contacts in this quadrant can supply Rare " + quadrant->getResourceName();
        content->addNode(iconLabelBlock(supply, -1, "mapmark_rtg.png", CCPoint(0, 0), true, 1.0f));
    }
    auto start = m_startQuadrants.find(quadrant->getFactionId());
    if (start != m_startQuadrants.end() && start->second == quadrantId) {
        const std::string starter =
            std::string("This is the Starting Quadrant for ") + factionName(quadrant->getFactionId());
        content->addNode(iconLabelBlock(starter, -1, "mapmap_starter.png", CCPoint(0, 0), true, 1.0f));
    }
    // pointerAt keeps the popup away while a dialog is open; this takes down one that is already
    // showing.
    hideQuadrantHover();
    showDialogWithContent(kQuadrantDialog, "btn_modal_atlas", "", "btn_modal_cancel", content, this, 3000);
    // The dialog stands on the bottom bar, its buttons clear of Back.
    getDialogNode()->setPositionY(m_hudRects[6].getMaxY() + kDialogBarGap);
    // The answer arrives later with just the dialog's id and a result, so the quadrant has to be
    // kept until then.
    m_dialogQuadrant = quadrantId;
}

engine::CCNode* KVQuadrantMapPreview::headingRow(const std::vector<std::string>& parts, float width) {
    // The heading's parts stand in columns of equal width, so they read apart.
    engine::CCNode* row = engine::CCNode::create();
    // With three parts in a width of 824, a column is about 274.7 wide and its label about 250.7,
    // which leaves 24 free before the next column.
    const float column = width / static_cast<float>(parts.size());
    std::vector<engine::CCLabelBMFont*> labels;
    float height = 0;
    for (const std::string& part : parts) {
        labels.push_back(label(part.c_str(), -1, kKWGFontTitle, column - kHeadingColumnGap));
        // The tallest label sets the row's height. It must be known before any label is placed,
        // because they all hang from the row's top edge.
        height = std::max(height, labels.back()->getContentSize().height);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setAnchorPoint(CCPoint(0, 1));
        labels[i]->setPosition(CCPoint(column * static_cast<float>(i), height));
        row->addChildKeepZ(labels[i]);
    }
    row->setContentSize(CCSize(width, height));
    return row;
}

std::array<int, kKVHoverMapFactionCount> KVQuadrantMapPreview::systemsByFaction(KVEMapQuadrantModel* quadrant) {
    // Counts are kept per quadrant because a miss opens the galaxy and reads its planets, too much
    // work to repeat each time a popup is filled.
    auto known = m_systemsByQuadrant.find(quadrant->getId());
    if (known != m_systemsByQuadrant.end()) {
        return known->second;
    }
    std::array<int, kKVHoverMapFactionCount> systems{};
    KWGMapDb map;
    KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(map, m_mapRow->getId(), m_mapRow->getMapSeed());
    engine::CCArray* planets = map.readMapPlanets(quadrant->getRegionId());
    for (unsigned int i = 0; i < planets->count(); ++i) {
        const int faction = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(i))->getFactionId();
        // Guards the array's bounds: a planet whose faction number lies outside the table is not
        // counted.
        if (faction >= 0 && faction < kKVHoverMapFactionCount) {
            ++systems[static_cast<size_t>(faction)];
        }
    }
    map.close();
    m_systemsByQuadrant[quadrant->getId()] = systems;
    return systems;
}

// ---- Quadrant hover

void KVQuadrantMapPreview::showQuadrantHover(int quadrantId, const CCPoint& screenPoint) {
    // Fills the popup if it is hidden or was showing another quadrant, then places it at the given
    // screen point. An unknown quadrant leaves the popup as it was.
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(m_quadrants->objectForIntKey(quadrantId));
    if (quadrant == nullptr || m_quadrantHover == nullptr) {
        return;
    }
    auto* region = static_cast<KVERegionModel*>(m_regions->objectForIntKey(quadrant->getRegionId()));
    const int danger = region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
    // A pointer resting on one quadrant only moves the box it already shows.
    if (!m_quadrantHover->isVisible() || m_hoverQuadrant != quadrantId) {
        const std::array<int, kKVHoverMapFactionCount> systems = systemsByFaction(quadrant);
        m_quadrantHover->showQuadrant(nullptr, quadrant, 0, 0, 0, 0, systems.data(), danger,
                                      KVECharacterRankModel::createForFaction(quadrant->getFactionId()));
        m_hoverQuadrant = quadrantId;
    }
    // The popup is a child of the map and would shrink and grow with it. The inverse scale cancels
    // that: at a map scale of 0.5 it is drawn at 2 and keeps its size on the screen.
    m_quadrantHover->setScale(1.0f / getMapScale());
    m_quadrantHover->placeAtWindowPoint(m_tileMap->convertToNodeSpace(screenPoint), screenPoint);
    m_quadrantHover->setVisible(true);
}

void KVQuadrantMapPreview::pointerAt(const CCPoint& screenPoint) {
    // A resting pointer shows what a held finger shows, and takes it down
    // again once it is off every quadrant, the HUD's buttons included.
    if (m_holdHoverShown) {
        return;
    }
    // Nothing shows behind an open dialog or atlas.
    const bool covered = m_atlasOpen || getDialogNode() != nullptr;
    // A covered map counts as no quadrant, so the popup is hidden by the same path as on empty
    // space.
    const int quadrantId = covered ? 0 : quadrantAtScreenPoint(screenPoint);
    if (quadrantId > 0) {
        showQuadrantHover(quadrantId, screenPoint);
    } else {
        hideQuadrantHover();
    }
}

void KVQuadrantMapPreview::hideQuadrantHover() {
    if (m_quadrantHover != nullptr) {
        m_quadrantHover->setVisible(false);
    }
}

// Runs when the delay ends with the finger still down. From here until release, moves neither pan
// nor zoom, and lifting the finger opens no dialog.
void KVQuadrantMapPreview::holdElapsed() {
    m_holdPending = false;
    showQuadrantHover(m_holdQuadrant, m_holdPoint);
    m_holdHoverShown = true;
}

void KVQuadrantMapPreview::cancelHold() {
    // Does nothing once the popup is up, because holdElapsed has already cleared the flag;
    // ccTouchesEnded takes down the popup itself.
    if (m_holdPending) {
        stopActionByTag(kQuadrantHoldTag);
        m_holdPending = false;
    }
}

void KVQuadrantMapPreview::onDialogResult(int dialogId, int result) {
    // The atlas opens on result 1 alone. Any other result, or the answer of a different dialog,
    // changes nothing here.
    if (dialogId != kQuadrantDialog || result != 1) {
        return;
    }
    openAtlas(m_dialogQuadrant);
    m_dialogQuadrant = 0;
}

void KVQuadrantMapPreview::openAtlas(int quadrantId) {
    if (m_atlasLayer == nullptr) {
        return;
    }
    // The old atlas goes before its database is replaced further down, because it still reads from
    // that database while it exists.
    m_atlasLayer->removeChildByTag(kAtlasTag, true);
    // The atlas reads the galaxy while it shows, so its database stays open
    // until the next atlas or the preview's end.
    auto map = std::make_unique<KWGMapDb>();
    KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(*map, m_mapRow->getId(), m_mapRow->getMapSeed());
    KVWorldListMapPreview* atlas = KVWorldListMapPreview::create(quadrantId, map.get(), getDataDb());
    // On failure the new database is freed with the local pointer and the HUD stays as it was.
    if (atlas == nullptr) {
        return;
    }
    // The atlas was given a plain pointer; ownership moves to the member here, which keeps that
    // pointer valid after this method returns.
    m_atlasMap = std::move(map);
    // centerOnPosition shifts its target by half of this width while the atlas is open.
    m_atlasWidth = atlas->getPanelSize().width;
    atlas->setOverlayDelegate(this);
    m_atlasLayer->addChild(atlas, 1000, kAtlasTag);
    if (m_hudLayer != nullptr) {
        m_hudLayer->setVisible(false);
    }
    hideQuadrantHover();
    m_atlasOpen = true;
}

// Restores this screen's own state, so recentring uses the full width again and the HUD returns.
// The atlas database is left open here.
void KVQuadrantMapPreview::closeAtlas() {
    m_atlasOpen = false;
    m_atlasWidth = 0;
    if (m_hudLayer != nullptr) {
        m_hudLayer->setVisible(true);
    }
}

// ---- Touches

void KVQuadrantMapPreview::ccTouchesBegan(engine::CCSet* touches, engine::CCEvent*) {
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        if (touch->isHover()) {
            continue;  // the pointer watch follows the pointer
        }
        const int quadrantId = quadrantAtScreenPoint(touch->getLocation());
        // One hold is timed at a time: the first finger on a quadrant starts it, and another
        // finger does not restart it or change its quadrant.
        if (!m_holdPending && quadrantId > 0) {
            m_holdQuadrant = quadrantId;
            m_holdPoint = touch->getLocation();
            m_holdPending = true;
            engine::CCAction* hold = engine::CCSequence::createWithTwoActions(
                engine::CCDelayTime::create(kQuadrantHoldDelay),
                engine::CCCallFunc::create(this, callfunc_selector(KVQuadrantMapPreview::holdElapsed)));
            hold->setTag(kQuadrantHoldTag);
            runAction(hold);
        }
        m_touchPoints[touch->getID()] = touch->getLocation();
        // The first two fingers get fixed roles, with -1 for an empty role. A third finger is
        // tracked by position but takes no part in panning or zooming.
        if (m_firstTouch == -1) {
            m_firstTouch = touch->getID();
        } else if (m_secondTouch == -1 && touch->getID() != m_firstTouch) {
            m_secondTouch = touch->getID();
        }
    }
}

void KVQuadrantMapPreview::ccTouchesMoved(engine::CCSet* touches, engine::CCEvent*) {
    // The popup stays where the hold began; a finger that moves while it shows does not drag the
    // map.
    if (m_holdHoverShown) {
        return;
    }
    // Copied before the update, since both the pinch and the drag work on the change from the last
    // event to this one.
    std::map<int, CCPoint> previous = m_touchPoints;
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        if (m_touchPoints.count(touch->getID()) != 0) {
            m_touchPoints[touch->getID()] = touch->getLocation();
        }
    }
    if (m_touchPoints.size() >= 2 && m_touchPoints.count(m_firstTouch) && m_touchPoints.count(m_secondTouch)) {
        const float before = distanceBetween(previous[m_firstTouch], previous[m_secondTouch]);
        const float now = distanceBetween(m_touchPoints[m_firstTouch], m_touchPoints[m_secondTouch]);
        // Two fingers on the same spot give no ratio to scale by.
        if (before > 0) {
            const float old = getMapScale();
            // The scale follows the distance between the fingers, by at most 0.05 an event. From
            // 200 to 220 apart at scale 1 asks for 1.1 and gets 1.05. The total is then held
            // between 0.05 and the upper limit.
            float scale = old * now / before;
            scale = std::max(old - 0.05f, std::min(old + 0.05f, scale));
            scale = std::max(0.05f, std::min(m_maxScale, scale));
            if (scale != old) {
                setMapScale(scale);
            }
        }
        // A pinch does not pan as well, even when its scale stays the same.
        return;
    }
    // When the first finger of a pinch lifts, the one that remains does not start dragging the
    // map.
    if (m_touchPoints.count(m_firstTouch) == 0) {
        return;
    }
    const CCPoint from = previous[m_firstTouch];
    const CCPoint to = m_touchPoints[m_firstTouch];
    const CCPoint delta(to.x - from.x, to.y - from.y);
    moveMapBy(delta);
    // This is the length of the path and not the distance from the start: 10 to the right and 10
    // back count as 20, so such a move cannot pass for a tap under a smaller threshold.
    m_dragDistance += std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (m_holdPending && m_dragDistance > m_dragThreshold) {
        cancelHold();
    }
}

void KVQuadrantMapPreview::ccTouchesEnded(engine::CCSet* touches, engine::CCEvent*) {
    bool plain = false;
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        plain = plain || !static_cast<engine::CCTouch*>(*it)->isHover();
    }
    if (!plain) {
        return;  // a pointer hover's end: its popup stays while it rests there
    }
    // Comes before anything else, so that a quick tap does not bring up the popup 0.35 seconds
    // after it began.
    cancelHold();
    // Lifting the finger after a hold just takes the popup down; it must not count as a tap and
    // open the dialog as well.
    if (m_holdHoverShown) {
        m_holdHoverShown = false;
        hideQuadrantHover();
        ccTouchesCancelled(touches, nullptr);
        return;
    }
    // Read before the touches are forgotten below: a tap needs exactly one tracked finger.
    const bool single = m_touchPoints.size() == 1;
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        if (touch->isHover() || m_touchPoints.count(touch->getID()) == 0) {
            continue;
        }
        if (single && m_dragDistance < m_dragThreshold) {
            const int quadrantId = quadrantAtScreenPoint(touch->getLocation());
            // A tap while a dialog is open does not put a second one on top of it.
            if (quadrantId > 0 && getDialogNode() == nullptr) {
                openQuadrantDialog(quadrantId);
            }
        }
    }
    // Ended touches are forgotten in the same way as cancelled ones, after the tap test has used
    // their data.
    ccTouchesCancelled(touches, nullptr);
}

void KVQuadrantMapPreview::ccTouchesCancelled(engine::CCSet* touches, engine::CCEvent*) {
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        const int id = static_cast<engine::CCTouch*>(*it)->getID();
        m_touchPoints.erase(id);
        if (id == m_firstTouch) {
            m_firstTouch = -1;
        }
        if (id == m_secondTouch) {
            m_secondTouch = -1;
        }
    }
    // The distance dragged is kept until the last finger is gone, so a drag is not forgotten when
    // one of several fingers lifts.
    if (m_touchPoints.empty()) {
        m_dragDistance = 0;
        m_firstTouch = -1;
        m_secondTouch = -1;
    }
}

// ---- Keys

void KVQuadrantMapPreview::keyPressed(int keyCode) {
    // The base class sees the key first, whether or not this screen goes on to use it.
    KVLayer::keyPressed(keyCode);
    if (keyCode == platform::KeyCodeTable::kPageUp) {
        zoomIn();
        return;
    }
    if (keyCode == platform::KeyCodeTable::kPageDown) {
        zoomOut();
        return;
    }
    for (const KeyMove& move : kKeyMoves) {
        if (move.keyCode == keyCode) {
            moveMapBy(CCPoint(move.dx, move.dy));
            return;
        }
    }
}

void KVQuadrantMapPreview::keyReleased(int keyCode) {
    // With the atlas open, a key release or a turn of the wheel does not zoom the map behind it.
    if (m_atlasOpen) {
        return;
    }
    // The scroll codes are handled here and not in keyPressed, so the wheel zooms one step per
    // release event.
    if (keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kScrollUp) {
        zoomIn();
    } else if (keyCode == platform::KeyCodeTable::kPageDown || keyCode == platform::KeyCodeTable::kScrollDown) {
        zoomOut();
    }
}

void KVQuadrantMapPreview::keyBackClicked() {
    if (m_atlasOpen) {
        return;  // the open atlas holds the back key and closes itself
    }
    // As with the Back button, input goes off before the fade; this way out makes no click sound
    // and fades in 0.18 seconds, not 0.25.
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kKeyBackFade);
}
