/*
 * Builds the galactic map screen from a tiled template and the game's active quadrants and gates,
 * and keeps it in view when it is moved. init loads the template first, since the rest measures
 * against it, then reads the game data, draws the gate lines, places the quadrants with their
 * markers and centres on the ship. Along the way two arrays with one entry per tile are filled,
 * which give the quadrant or gate at a tile. The tile helpers convert between map points, counted
 * from the bottom, and tiles, counted from the top. Placing also writes each tile to its quadrant
 * row.
 */
#include "game/galacticmap/KVQuadrantMap.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdlib>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCAnimate.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "game/story/MapSeedVersion.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "platform/base/CCLog.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/SceneFade.h"
#include "ui/hovers/KVHoverMap.h"

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

const char* const kQuadrantMapSelectorsJson = "sprites/selectors.json";
const char* const kQuadrantMapSelectorsAtlas = "sprites/selectors.txt";
const char* const kQuadrantMapTemplate1 = "maps/world_map.tmx";
const char* const kQuadrantMapTemplate2 = "maps/world_map2.tmx";
const char* const kQuadrantMapGalaxy1 = "tiles/qmap_galaxy.jpg";
const char* const kQuadrantMapGalaxy2 = "tiles/qmap_galaxy2.jpg";
// Heights for children of the marker node and the tiled map. Within the marker node the detail
// marks at 15 lie under the quadrant marks at 1000.
constexpr int kQuadrantMarkZ = 1000;
constexpr int kQuadrantNameZ = 1002;
constexpr int kQuadrantDetailZ = 15;
constexpr int kQuadrantLineZ = 100;
// Tags of the four children inside one gate line's holder. They repeat from holder to holder, so a
// line is first found by its gate and then its part by one of these.
constexpr int kQuadrantLinePlain = 1000;
constexpr int kQuadrantLineHighlight = 1001;
constexpr int kQuadrantArrowForward = 1002;
constexpr int kQuadrantArrowBack = 1003;
constexpr float kQuadrantMarkScale = 0.65f;

int quadrantMapObjectInt(engine::CCDictionary* object, const char* key) {
    // Text that is not a number reads as 0.
    return std::atoi(object->valueForKey(key)->getCString());
}

// A marker frame of the sheets, centred on a point; null when the sheet
// lacks it.
engine::CCSprite* quadrantMapMark(const char* frame, const CCPoint& at, float scale) {
    // The frame is looked up before a sprite is made, so a name absent from the sheets costs only
    // that one marker.
    if (frame == nullptr || frame[0] == '\0' ||
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame) == nullptr) {
        return nullptr;
    }
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

// The arrow of a gate line that runs along it, fades and starts again.
engine::CCSprite* quadrantMapArrow(float length, bool backward) {
    engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName("qmap_arrow_f1.png");
    if (arrow == nullptr) {
        return nullptr;
    }
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCAnimation* animation = engine::CCAnimation::create();
    animation->addSpriteFrame(frames->spriteFrameByName("qmap_arrow_f1.png"));
    if (engine::CCSpriteFrame* second = frames->spriteFrameByName("qmap_arrow_f2.png")) {
        animation->addSpriteFrame(second);
    }
    animation->setDelayPerUnit(0.25f);
    // Two endless actions run side by side on the arrow: this one swaps its frames, the one below
    // moves it.
    arrow->runAction(engine::CCRepeatForever::create(engine::CCAnimate::create(animation)));
    // A forward arrow starts at 0 and runs to the line's length; a backward one starts at the far
    // end, is mirrored and runs to 0.
    const float run = backward ? -length : length;
    arrow->setFlipX(backward);
    arrow->setPosition(CCPoint(backward ? length : 0.0f, 10.0f));
    // The travel time grows with the line, so arrows keep the same average pace: a length of 200
    // takes 5 seconds. Once faded out, the arrow jumps back in a move of no duration, so the
    // return is not seen. The closing nullptr ends the argument list.
    arrow->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCEaseInOut::create(engine::CCMoveBy::create(length * 0.025f, CCPoint(run, 0)), 2.0f),
        engine::CCFadeOut::create(0.1f), engine::CCMoveBy::create(0.0f, CCPoint(-run, 0)),
        engine::CCFadeIn::create(0.1f), nullptr)));
    // Starts hidden, so a line shows no direction until its arrow is made visible.
    arrow->setVisible(false);
    return arrow;
}

constexpr int kQuadrantMapListMode = 2;  // the lists opened over the galactic map

}  // namespace

// Answers null both for a link that names no list and for a screen that is not a half table, so
// callers have to test the result.
KVLayerHalfTableBase* KVQuadrantMap::makeOverlay(int optionId, int quadrantId) {
    const KVScreenId list = listScreenOfLink(optionId);
    if (list == KVScreenId::Count) {
        return nullptr;
    }
    KVScreenArgs args;
    args.regionMap = controller;
    args.id = quadrantId;
    args.mode = kQuadrantMapListMode;
    args.caller = this;
    return dynamic_cast<KVLayerHalfTableBase*>(KVScreens::make(list, args));
}

bool KVQuadrantMap::openCrewList() {
    // Stops touches first, so that none reaches the map while the crew list opens.
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    KVScreenArgs args;
    args.regionMap = controller;
    args.caller = this;
    return KVScreens::open(KVScreenId::CrewManifest, args);
}

// ---- Creation

engine::CCScene* KVQuadrantMap::createScene(engine::CCObject* unused, KVRegionMap* regionMap) {
    // The map is made before the scene, so a failed init leaves nothing else to clean up.
    KVQuadrantMap* map = create(unused, regionMap);
    if (map == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    engine::CCLayer* controls = engine::CCLayer::create();
    engine::CCLayer* overlays = engine::CCLayer::create();
    // Map, controls and overlays are siblings, drawn in this order. The map layer is itself moved
    // and scaled, and the controls and overlays stay put because they are not its children.
    scene->addChildKeepZ(map);
    scene->addChildKeepZ(controls);
    scene->addChildKeepZ(overlays);
    map->overlayLayer = overlays;
    map->buildControls(controls);
    return scene;
}

KVQuadrantMap* KVQuadrantMap::create(engine::CCObject*, KVRegionMap* regionMap) {
    auto* map = new KVQuadrantMap();
    // A failed init may leave the object half built; it is deleted directly because it has not
    // been handed to the autorelease pool yet.
    if (!map->init(regionMap)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool KVQuadrantMap::init(KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    controller = regionMap;
    adoptGameState(regionMap);
    // The destructor takes this back, so the region map counts the galactic map as open for as
    // long as this object lives.
    regionMap->setGalacticMapOpen(true);
    touches = engine::CCArray::createWithCapacity(10);
    // This array and those read below come back without a lasting reference, so each is retained
    // here and released in the destructor.
    touches->retain();
    currentQuadrantId = regionMap->getCurrentQuadrant()->getId();

    const CCSize size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    // Rectangles in the layer's own points, measured from the lower left. On a layer of 1024 by
    // 768 the first covers the full width from y 703 to 768, and the fourth begins at x 619.
    ignoreZones = {CCRect(0, h - 65, w, 65), CCRect(0, h / 2 - 50, 100, 100),
                   CCRect(0, 0, 570, 95),    CCRect(w - 405, 0, 405, 95),
                   CCRect(0, 0, w, 45),      CCRect(w / 2 - 264, h - 108, 538, 50)};
    if (!loadTemplate()) {
        return false;
    }
    activeQuadrants = getGameDb()->readMapQuadrantsActive();
    activeQuadrants->retain();
    activeGates = getGameDb()->readMapGatesActive();
    activeGates->retain();
    // Has to come before placeQuadrants, which looks up missions, contacts and rumors while it
    // draws each quadrant.
    readMarkerData();

    markerNode = engine::CCNode::create();
    // Lines at 1000, markers at 1001 and names at 1002 are stacked in that order inside the tiled
    // map.
    tiledMap->addChildWithZ(markerNode, 1001);
    lineLayer = engine::CCLayer::create();
    tiledMap->addChildWithZ(lineLayer, 1000);
    addGateLines();
    placeQuadrants();

    if (engine::CCParticleSystemQuad* stars =
            engine::CCParticleSystemQuad::create("peffs/peff_kickstarter_starfield.plist")) {
        stars->setAutoRemoveOnFinish(true);
        stars->setPositionType(engine::kCCPositionTypeRelative);
        stars->setScale(5);
        stars->setPosition(CCPoint(w / 2, h / 2));
        addChildWithZ(stars, 2);
    }
    quadrantHover = KVHoverMap::create(size, kQuadrantMapQuadrantHoverTag);
    gateHover = KVHoverMap::create(size, kQuadrantMapGateHoverTag);
    // The loop tells the two hovers apart by pointer to give each its own tag; one that could not
    // be made is skipped.
    for (KVHoverMap* hover : {quadrantHover, gateHover}) {
        if (hover != nullptr) {
            addChild(hover, 22, hover == quadrantHover ? kQuadrantMapQuadrantHoverTag : kQuadrantMapGateHoverTag);
        }
    }
    addChildWithZ(tiledMap, 1);
    setScale(1);
    setTouchEnabled(true);
    // Comes after the quadrants are placed, the tiled map is attached and the scale is set: it
    // centres on the current tile, and that uses all three.
    addSelectors();
    showPlannedRoute();
    return true;
}

KVQuadrantMap::~KVQuadrantMap() {
    if (controller != nullptr) {
        controller->setGalacticMapOpen(false);
    }
    // An init that stopped early leaves some of these unset, hence the null test. The release
    // order does not matter, as each holds its own reference.
    for (engine::CCObject* held : std::initializer_list<engine::CCObject*>{tiledMap, gateTiles, quadrantObjects,
                                                                           touches, activeGates, activeQuadrants}) {
        if (held != nullptr) {
            held->release();
        }
    }
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    // The galaxy pictures are dropped from the texture cache with the screen. Only one of them
    // belongs to this map's template, but removing both names spares a check.
    textures->removeTextureForKey(kQuadrantMapGalaxy1);
    textures->removeTextureForKey(kQuadrantMapGalaxy2);
}

// The template of the galaxy's generator version, with its hidden layers.
bool KVQuadrantMap::loadTemplate() {
    // The template and the background picture are chosen together from the map's seed version, so
    // a galaxy gets the pair that fits its quadrant positions.
    KVEMapModel* row = getCoreDb()->readMap(getGameDb()->readMapId());
    const bool second = mapSeedVersion(row) == 1;
    templatePath = second ? kQuadrantMapTemplate2 : kQuadrantMapTemplate1;
    backgroundPath = second ? kQuadrantMapGalaxy2 : kQuadrantMapGalaxy1;
    tiledMap = engine::CCTMXTiledMap::create(templatePath.c_str());
    if (tiledMap == nullptr) {
        engine::CCLog("galactic map: the template %s cannot be read", templatePath.c_str());
        return false;
    }
    tiledMap->retain();
    // Without this group no quadrant can be placed, so its absence fails init just as an
    // unreadable template does.
    engine::CCTMXObjectGroup* objects = tiledMap->objectGroupNamed("Quadrants");
    if (objects == nullptr) {
        engine::CCLog("galactic map: the template %s has no quadrants", templatePath.c_str());
        return false;
    }
    quadrantObjects = objects;
    quadrantObjects->retain();
    // The gate and quadrant tile layers are never drawn; a template that
    // marks them invisible has them left out of the map, so the quadrants'
    // touch tiles are kept here and the gate layer is used when present.
    for (const char* name : {"GateTiles", "QuadrantTiles"}) {
        if (engine::CCTMXLayer* layer = tiledMap->layerNamed(name)) {
            layer->setVisible(false);
        }
    }
    gateTiles = tiledMap->layerNamed("GateTiles");
    if (gateTiles != nullptr) {
        gateTiles->retain();
    }
    const CCSize mapSize = tiledMap->getMapSize();
    // One entry per tile, row after row, with 0 for nothing there: a map of 100 by 80 tiles gets
    // 8000 entries. Both arrays are read and written through tileIndex, so they must keep the same
    // size.
    quadrantTiles.assign(static_cast<size_t>(mapSize.width) * static_cast<size_t>(mapSize.height), 0);
    gateTouchTiles.assign(quadrantTiles.size(), 0);
    return true;
}

// Missions, known contacts and known quadrant rumors per quadrant.
void KVQuadrantMap::readMarkerData() {
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* steps = gameDb->readGameMissionStepsAll();
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        // Steps known as 2 become kind 1, those known as -2 become kind 2, and the rest leave no
        // mark.
        const int kind = step->getCharacterKnows() == 2 ? 1 : step->getCharacterKnows() == -2 ? 2 : 0;
        if (kind != 0) {
            int& marked = missionKinds[step->getQuadId()];
            // A first step sets the kind, an equal one keeps it, and a different one makes it 3
            // for both. Once at 3 it stays there, since no later kind is equal to 3.
            marked = marked == 0 || marked == kind ? kind : 3;
        }
    }
    engine::CCArray* contacts = gameDb->readGameContacts();
    for (unsigned int i = 0; i < contacts->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        if (contact->getCharacterKnows() == 1) {
            ++contactCounts[contact->getQuadId()];
        }
    }
    engine::CCArray* rumors = gameDb->readRumorQuadrantsKnown();
    for (unsigned int i = 0; i < rumors->count(); ++i) {
        auto* rumor = static_cast<KVERumorQuadrantModel*>(rumors->objectAtIndex(i));
        // Keyed by region, not by quadrant as the two maps above are; markQuadrant looks it up by
        // region as well. If a region has several known rumors, the last one read counts.
        quadrantRumors[rumor->getRegionId()] = rumor->getRumorType();
    }
}

void KVQuadrantMap::placeQuadrants() {
    engine::CCArray* objects = quadrantObjects->getObjects();
    CCPoint tileSum(0, 0);
    int placed = 0;
    // The sums collect the tiles of the quadrants that were really placed, for the background that
    // follows.
    for (unsigned int i = 0; objects != nullptr && i < objects->count(); ++i) {
        placeQuadrant(static_cast<engine::CCDictionary*>(objects->objectAtIndex(i)), tileSum, placed);
    }
    addBackground(tileSum, placed);
}

void KVQuadrantMap::placeQuadrant(engine::CCDictionary* object, CCPoint& tileSum, int& placed) {
    const int id = quadrantMapObjectInt(object, "name");
    const CCPoint origin(static_cast<float>(quadrantMapObjectInt(object, "x")),
                         static_cast<float>(quadrantMapObjectInt(object, "y")));
    const CCPoint tile = tileAt(origin);
    // Taken before the test for active quadrants, so the ship's own tile is known even if its
    // quadrant is not drawn.
    if (id == currentQuadrantId) {
        currentTileX = static_cast<int>(tile.x);
        currentTileY = static_cast<int>(tile.y);
    }
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(id));
    // Objects of the template without an active quadrant are left out entirely: no marker, no
    // touch tiles and no share in the background's average.
    if (quadrant == nullptr || !isTileOnMap(tile)) {
        return;
    }
    // Marks a block of three by three tiles so that the quadrant is easier to hit. For tile (10,
    // 5) that is columns 9 to 11 and rows 4 to 6, less whatever lies off the map. Where two blocks
    // overlap, the quadrant placed later takes the tile.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CCPoint around(tile.x + static_cast<float>(dx), tile.y + static_cast<float>(dy));
            if (isTileOnMap(around)) {
                quadrantTiles[tileIndex(around)] = id;
            }
        }
    }
    // The rows in activeQuadrants are changed in place, and the route search compares quadrants by
    // these tiles.
    quadrant->setTileX(static_cast<int>(tile.x));
    quadrant->setTileY(static_cast<int>(tile.y));
    tileSum = CCPoint(tileSum.x + tile.x, tileSum.y + tile.y);
    ++placed;
    markQuadrant(quadrant, tileCentre(tile));
}

void KVQuadrantMap::markQuadrant(KVEMapQuadrantModel* quadrant, const CCPoint& q) {
    KVERegionModel* region = getGameDb()->readRegion(quadrant->getRegionId());
    // The detail marks are placed in units of the marker spacing. At 40, a mission stands 24 to
    // the right and 66 up, a contact mirrors it on the left, and rumor and resource sit further
    // out at 58 to the side and 36 up.
    const float k = static_cast<float>(markerSpacing);
    struct Mark {
        const char* frame;
        CCPoint at;
        int z;
    };
    std::vector<Mark> marks = {
        {"mapmark_quad.png", q, kQuadrantMarkZ},
        {regionKindIcon(region->getRespawnDice()), q, kQuadrantMarkZ},
    };
    // The marks keep plain pointers to their frame names, so this string has to live until the
    // loop at the end has made the sprites.
    const std::string banner = std::string("small_") + factionBannerImage(quadrant->getFactionId());
    marks.push_back({banner.c_str(), CCPoint(q.x, q.y - 68), kQuadrantMarkZ});
    const auto mission = missionKinds.find(quadrant->getId());
    if (mission != missionKinds.end()) {
        const char* frame = mission->second == 3   ? "mapmark_mission_both.png"
                            : mission->second == 2 ? "mapmark_mission_new.png"
                                                   : "mapmark_mission.png";
        marks.push_back({frame, CCPoint(q.x + 0.6f * k, q.y + 1.65f * k), kQuadrantDetailZ});
    }
    if (contactCounts.count(quadrant->getId()) != 0) {
        marks.push_back({"mapmark_contact.png", CCPoint(q.x - 0.6f * k, q.y + 1.65f * k), kQuadrantDetailZ});
    }
    const auto rumor = quadrantRumors.find(quadrant->getRegionId());
    if (rumor != quadrantRumors.end()) {
        // Type and name are stored on the quadrant row as well, so later readers of the row need
        // no second lookup.
        quadrant->setRumorType(rumor->second);
        quadrant->setRumorName(quadrantRumorName(rumor->second));
        marks.push_back({"mapmark_rumor.png", CCPoint(q.x - 1.45f * k, q.y + 0.9f * k), kQuadrantDetailZ});
    }
    KVEMapResourceQuadrantModel* resource = getGameDb()->readMapResourceQuadrant(quadrant->getId());
    // An id of -1 means the quadrant has no resource.
    if (resource->getId() != -1) {
        quadrant->setResourceQuadrantId(resource->getId());
        quadrant->setResourceName(resourceName(resource->getResourceId()));
        marks.push_back({"mapmark_rtg.png", CCPoint(q.x + 1.45f * k, q.y + 0.9f * k), kQuadrantDetailZ});
    }
    for (const Mark& mark : marks) {
        if (engine::CCSprite* sprite = quadrantMapMark(mark.frame, mark.at, kQuadrantMarkScale)) {
            markerNode->addChildWithZ(sprite, mark.z);
        }
    }
    engine::CCLabelBMFont* name = label(quadrant->getName().c_str(), -1, kKWGFontTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Neighbouring quadrants stand six tiles apart or more: a long name is narrowed
    // so that it never runs into the next one.
    const float nameWidth = name->getContentSize().width;
    // A name 100 wide keeps the scale 0.8, while one 340 wide gets 0.5 and so fills exactly 170.
    // The test for zero width avoids a division by zero.
    name->setScale(nameWidth > 0 ? std::min(0.8f, 170.0f / nameWidth) : 0.8f);
    name->setPosition(CCPoint(q.x, q.y - 35));
    tiledMap->addChildWithZ(name, kQuadrantNameZ);
}

// The centre of the "Quadrants" object of a quadrant; (0, 0) without one.
CCPoint KVQuadrantMap::objectCentre(int quadrantId) {
    engine::CCArray* objects = quadrantObjects->getObjects();
    for (unsigned int i = 0; objects != nullptr && i < objects->count(); ++i) {
        auto* object = static_cast<engine::CCDictionary*>(objects->objectAtIndex(i));
        // A plain search through the objects on every call, so each gate line costs two passes
        // over the template's quadrants.
        if (quadrantMapObjectInt(object, "name") == quadrantId) {
            return CCPoint(static_cast<float>(quadrantMapObjectInt(object, "x")) +
                               static_cast<float>(quadrantMapObjectInt(object, "width")) / 2,
                           static_cast<float>(quadrantMapObjectInt(object, "y")) +
                               static_cast<float>(quadrantMapObjectInt(object, "height")) / 2);
        }
    }
    return CCPoint(0, 0);
}

void KVQuadrantMap::addGateLines() {
    engine::CCDictElement* element = nullptr;
    for (element = activeGates->firstElement(); element != nullptr; element = element->nextElement()) {
        addGateLine(static_cast<KVEMapGateModel*>(element->getObject()));
    }
}

// Draws one gate as a holder lying along the line, with plain and highlighted strips and two
// arrows as children. The line runs from the gate's second quadrant to its first, which fixes what
// forward means for the arrows.
void KVQuadrantMap::addGateLine(KVEMapGateModel* gate) {
    const CCPoint a = objectCentre(gate->getQuadrant1_id());
    const CCPoint b = objectCentre(gate->getQuadrant2_id());
    const int dx = static_cast<int>(a.x - b.x);
    const int dy = static_cast<int>(a.y - b.y);
    const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // The strip is half a marker spacing shorter than the distance. Two ends closer than that, or
    // both not found and so both at (0, 0), leave no line and no touch tiles.
    const float m = length - static_cast<float>(markerSpacing) / 2;
    if (m <= 0) {
        return;
    }
    stampGateTiles(gate->getId(), a, b);
    const float angle = std::atan2(a.y - b.y, a.x - b.x);
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(m, 20));
    holder->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // atan2 counts counterclockwise in radians, the node's rotation clockwise in degrees, hence
    // the sign. From b at (0, 0) to a at (300, 400) the length is 500, the rotation about -53
    // degrees and the holder's centre (150, 200).
    holder->setRotation(-angle * 180.0f / static_cast<float>(M_PI));
    holder->setPosition(CCPoint(b.x + std::cos(angle) * length / 2, b.y + std::sin(angle) * length / 2));
    // Only the part inside these insets stretches, so the ends of the strip keep their shape at
    // any length.
    const CCRect insets(15, 1, 20, 18);
    for (int tag : {kQuadrantLinePlain, kQuadrantLineHighlight}) {
        const char* frame = tag == kQuadrantLinePlain ? "qmap_line.png" : "qmap_line_highlight.png";
        if (engine::extension::CCScale9Sprite* line = frameWithInsets(frame, insets)) {
            line->setContentSize(CCSize(m, 20));
            line->setAnchorPoint(CCPoint(0, 0));
            line->setPosition(CCPoint(0, 0));
            // Both strips exist from the start with only the plain one showing, so highlighting a
            // gate is a change of visibility.
            line->setVisible(tag == kQuadrantLinePlain);
            holder->addChild(line, 0, tag);
        }
    }
    for (int tag : {kQuadrantArrowForward, kQuadrantArrowBack}) {
        if (engine::CCSprite* arrow = quadrantMapArrow(m, tag == kQuadrantArrowBack)) {
            holder->addChild(arrow, 1, tag);
        }
    }
    // The tag carries the gate's id; gateLine finds the holder by the same sum.
    lineLayer->addChild(holder, kQuadrantLineZ, kQuadrantMapGateLineTag + gate->getId());
}

void KVQuadrantMap::stampGateTiles(int gateId, const CCPoint& a, const CCPoint& b) {
    // The templates hide their gate tile layer, so the map keeps its own:
    // every tile the line from b to a crosses, walked tile by tile.
    const CCSize tile = tiledMap->getTileSize();
    const double top = tiledMap->getMapSize().height * tile.height;
    // Both ends are turned into fractional tile coordinates, with rows counted downwards from the
    // top edge.
    const double u0 = b.x / tile.width, v0 = (top - b.y) / tile.height;
    const double u1 = a.x / tile.width, v1 = (top - a.y) / tile.height;
    int column = static_cast<int>(std::floor(u0)), row = static_cast<int>(std::floor(v0));
    const int lastColumn = static_cast<int>(std::floor(u1)), lastRow = static_cast<int>(std::floor(v1));
    // An axis without movement also gets a step of -1, but its next crossing lies at infinity, so
    // that step is not taken.
    const int stepColumn = u1 > u0 ? 1 : -1, stepRow = v1 > v0 ? 1 : -1;
    const double du = std::fabs(u1 - u0), dv = std::fabs(v1 - v0);
    const double never = std::numeric_limits<double>::infinity();
    // How far along the line, from 0 to 1, the next column border is met. Going from column 2.5 to
    // 5.5, the first border at 3 comes after 0.5 / 3, about 0.17, and each further one after
    // another third.
    double nextColumn = du > 0 ? (stepColumn > 0 ? column + 1 - u0 : u0 - column) / du : never;
    double nextRow = dv > 0 ? (stepRow > 0 ? row + 1 - v0 : v0 - row) / dv : never;
    auto stamp = [this, gateId](int c, int r) {
        const CCPoint on(static_cast<float>(c), static_cast<float>(r));
        // Ends may lie off the map, so each tile is tested before it is written. Where two gates
        // cross, the one stamped later takes the tile.
        if (isTileOnMap(on)) {
            gateTouchTiles[tileIndex(on)] = gateId;
        }
    };
    stamp(column, row);
    // Each pass crosses one border, so the number of steps is known beforehand and rounding cannot
    // keep the walk going. From column 2 to 5 in one row it makes three passes and stamps four
    // tiles.
    for (int left = std::abs(lastColumn - column) + std::abs(lastRow - row); left > 0; --left) {
        if (std::fabs(nextColumn - nextRow) < 1e-9) {
            // Through a corner: both tiles beside it take the line.
            stamp(column + stepColumn, row);
            stamp(column, row + stepRow);
        }
        // Crosses whichever border comes first. At a corner the two are equal, so the row goes
        // first and the column follows in the next pass.
        if (nextColumn < nextRow) {
            nextColumn += 1 / du;
            column += stepColumn;
        } else {
            nextRow += 1 / dv;
            row += stepRow;
        }
        stamp(column, row);
    }
}

void KVQuadrantMap::addBackground(const CCPoint& tileSum, int placed) {
    engine::CCSprite* picture = engine::CCSprite::create(backgroundPath.c_str());
    // Without the picture the map works on its plain background, and minScale keeps the value it
    // had.
    if (picture == nullptr) {
        return;
    }
    // Centres the picture on the average tile of the placed quadrants, cut to a whole tile. The
    // count is tested because a galaxy with nothing placed would divide by zero.
    const CCPoint average = placed > 0 ? CCPoint(std::trunc(tileSum.x / static_cast<float>(placed)),
                                                 std::trunc(tileSum.y / static_cast<float>(placed)))
                                       : CCPoint(0, 0);
    picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
    picture->setPosition(tileCentre(average));
    tiledMap->addChildWithZ(picture, -1);
    const CCSize screen = getContentSize();
    const CCSize size = picture->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // The smaller ratio lets the whole picture fit: a screen of 1024 by 768 and a picture of
        // 2048 by 2048 give 0.5 and 0.375, so 0.375 is kept.
        minScale = std::min(screen.width / size.width, screen.height / size.height);
    }
}

void KVQuadrantMap::addSelectors() {
    if (spine::SkeletonAnimation* waypoint =
            controller->loadSkeleton(kQuadrantMapSelectorsJson, kQuadrantMapSelectorsAtlas)) {
        waypoint->setSkin("Waypoint");
        waypoint->setToSetupPose();
        waypoint->setScale(0.6f);
        waypoint->setAnimation(0, "Spin", true);
        // The waypoint is created fully transparent and kept at hand, so a chosen quadrant only
        // has to move and show it.
        waypoint->setOpacity(0);
        tiledMap->addChildWithZ(waypoint, 13);
        waypointSelector = waypoint;
    }
    const CCPoint current(static_cast<float>(currentTileX), static_cast<float>(currentTileY));
    // The waypoint above is made in any case; only centring and the ship's own marker need a
    // current tile on the map.
    if (!isTileOnMap(current)) {
        return;
    }
    centreOn(tileCentre(current));
    if (spine::SkeletonAnimation* marker =
            controller->loadSkeleton(kQuadrantMapSelectorsJson, kQuadrantMapSelectorsAtlas)) {
        marker->setSkin("Current");
        marker->setToSetupPose();
        marker->setScale(0.6f);
        // As children of the tiled map, both selectors use map points and follow the map when it
        // moves or scales.
        marker->setPosition(tileCentre(current));
        marker->setAnimation(0, "Loop", true);
        tiledMap->addChildWithZ(marker, 13);
    }
}

// ---- Tile geometry

CCPoint KVQuadrantMap::tileAt(const CCPoint& point) {
    const CCSize tile = tiledMap->getTileSize();
    const float rows = tiledMap->getMapSize().height;
    // With 50 rows of 64 by 64, the point (200, 3000) gives column 200 / 64 and row (3200 - 3000)
    // / 64, both cut to 3.
    return CCPoint(std::trunc(point.x / tile.width), std::trunc((rows * tile.height - point.y) / tile.height));
}

CCPoint KVQuadrantMap::tileCentre(const CCPoint& t) {
    const CCSize tile = tiledMap->getTileSize();
    const float rows = tiledMap->getMapSize().height;
    // The way back from tileAt, to the middle of the tile: in that same map, tile (3, 3) gives
    // (224, 2976).
    return CCPoint(std::trunc(t.x * tile.width + tile.width / 2),
                   std::trunc(rows * tile.height - t.y * tile.height - tile.height / 2));
}

size_t KVQuadrantMap::tileIndex(const CCPoint& tile) {
    // On a map 100 tiles wide, tile (7, 3) has index 307. The tile must have passed isTileOnMap,
    // as a negative coordinate has no valid index.
    return static_cast<size_t>(tile.y) * static_cast<size_t>(tiledMap->getMapSize().width) +
           static_cast<size_t>(tile.x);
}

bool KVQuadrantMap::isTileOnMap(const CCPoint& tile) {
    const CCSize size = tiledMap->getMapSize();
    return tile.x >= 0 && tile.y >= 0 && tile.x < size.width && tile.y < size.height;
}

CCPoint KVQuadrantMap::getSelectedTile() const {
    return CCPoint(static_cast<float>(selectedTileX), static_cast<float>(selectedTileY));
}

CCPoint KVQuadrantMap::getCurrentTile() const {
    return CCPoint(static_cast<float>(currentTileX), static_cast<float>(currentTileY));
}

engine::CCNode* KVQuadrantMap::gateLine(int gateId) {
    // Null for a gate that was given no line.
    return lineLayer->getChildByTag(kQuadrantMapGateLineTag + gateId);
}

// Moves the layer so that a map point comes to the middle of the free area. On a layer of 1024 by
// 768 at scale 1, the point (1200, 900) asks for (-688, -516); an open overlay 400 wide moves that
// 200 to the right. keptOnGalaxy has the last word, so a point near the rim may end up off centre.
void KVQuadrantMap::centreOn(const CCPoint& point) {
    const CCSize size = getContentSize();
    const float s = getScale();
    const float shift = overlayOpen ? static_cast<float>(overlayWidth) / 2 : 0.0f;
    setPosition(keptOnGalaxy(CCPoint(s * (size.width / 2 - point.x) + shift, s * (size.height / 2 - point.y))));
}

CCPoint KVQuadrantMap::keptOnGalaxy(const CCPoint& wanted) {
    if (tiledMap == nullptr) {
        return wanted;
    }
    const CCSize size = tiledMap->getContentSize();
    // The map's box is taken in world coordinates, so the layer's current scale is already in it.
    CCRect box =
        engine::CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), tiledMap->nodeToWorldTransform());
    // The box belongs to the present position, so it is moved by the planned step before its edges
    // are compared.
    box.origin = box.origin + (wanted - getPosition());
    const CCSize window = getContentSize();
    // The strip under an open overlay does not count as window, so the map's left edge may lie at
    // the overlay's rim.
    const float left = overlayOpen ? static_cast<float>(overlayWidth) : 0.0f;
    return wanted + CCPoint(edgeShift(box.getMinX(), box.getMaxX(), left, window.width),
                            edgeShift(box.getMinY(), box.getMaxY(), 0, window.height));
}

float KVQuadrantMap::edgeShift(float low, float high, float start, float end) {
    // A map smaller than the window is centred: 0 to 600 in a window from 0 to 1000 moves by 200.
    // Otherwise a gap at either edge is closed, so 100 to 2000 moves by -100 and -500 to 800 by
    // 200, and a map covering the window stays. A larger map cannot leave gaps on both sides, so
    // one correction is enough.
    if (high - low < end - start) {
        return (start + end) / 2 - (low + high) / 2;
    }
    if (low > start) {
        return start - low;
    }
    return high < end ? end - high : 0.0f;
}
