#include "game/scene/KVRegionMapScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionRotate.h"
#include "engine/CCAnimate.h"
#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTextureCache.h"
#include "engine/RetainedSlot.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/KVRecordStates.h"
#include "platform/NativeInterface.h"
#include "platform/base/CCLog.h"
#include "platform/base/CCUserDefault.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "ui/hovers/KVHoverMap.h"

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

// The newest map scene alive; the program's end saves its game.
KVRegionMapScene* gLiveMap = nullptr;

constexpr int kLandedZoneState = KVRecordStates::kZoneLanded;
constexpr int kOrbitedWorldState = KVRecordStates::kOrbitedWorld;
constexpr float kTouchDelaySeconds = 1.0f;
constexpr float kSwirlFrameSeconds = 0.25f;
const char* const kSelectorsJson = "sprites/selectors.json";
const char* const kSelectorsAtlas = "sprites/selectors.txt";
const char* const kEngineEffect = "peffs/peff_engine_blue.plist";

// The rectangle of a TMX object from its text properties.
CCRect mapObjectRect(engine::CCDictionary* object) {
    return CCRect(static_cast<float>(std::atoi(object->valueForKey("x")->getCString())),
                  static_cast<float>(std::atoi(object->valueForKey("y")->getCString())),
                  static_cast<float>(std::atoi(object->valueForKey("width")->getCString())),
                  static_cast<float>(std::atoi(object->valueForKey("height")->getCString())));
}

// The gate's swirl: frames 29 to 70 and back down to 30, looping.
engine::CCAnimation* gateSwirlAnimation() {
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCAnimation* animation = engine::CCAnimation::create();
    char name[48];
    auto add = [&](int n) {
        std::snprintf(name, sizeof(name), "frame_hyperwarp_00%d.png", n);
        if (engine::CCSpriteFrame* frame = frames->spriteFrameByName(name)) {
            animation->addSpriteFrame(frame);
        }
    };
    for (int n = 29; n <= 70; ++n) {
        add(n);
    }
    for (int n = 69; n >= 30; --n) {
        add(n);
    }
    animation->setDelayPerUnit(kSwirlFrameSeconds);
    return animation;
}

}  // namespace

// ---- Creation

KVRegionMapScene::KVRegionMapScene() {
    gLiveMap = this;
}

KVRegionMapScene::~KVRegionMapScene() {
    if (gLiveMap == this) {
        gLiveMap = nullptr;
    }
    stopAllActions();
    unscheduleUpdate();
    engine::releaseRetained(spineManager);
    engine::releaseRetained(activeTouches);
}

KVRegionMapScene* KVRegionMapScene::live() {
    return gLiveMap;
}

// A map that cannot be opened (a save or a galaxy that does not read) goes
// at once, and with it its databases: no file of the captain stays open or
// locked behind the sentence that says so.
KVRegionMapScene* KVRegionMapScene::create() {
    auto* scene = new KVRegionMapScene();
    bool made = false;
    try {
        made = scene->init();
    } catch (...) {
        delete scene;
        throw;
    }
    if (!made) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::CCScene* KVRegionMapScene::scene() {
    // The HUD's event icons and the gear come from sheets loaded on first
    // use; a 2048 x 2048 sheet decoded in flight stalls a frame, so the map
    // loads them before its first frame (the loading screen has already,
    // on the way in from the menu).
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->loadWaitingSheets();
    KVRegionMapScene* map = create();
    if (map == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(map);
    map->attachHud(scene);
    map->pauseActionQueue();
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 0;
    map->queueMapAction(banner);
    return scene;
}

void KVRegionMapScene::setSpineManager(KVSpineManager* manager) {
    engine::replaceRetained(spineManager, manager);
}

bool KVRegionMapScene::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || !KVRegionMap::init()) {
        return false;
    }
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    setSpineManager(KVSpineManager::create());
    setCrewCombatLog(engine::CCArray::create());
    setShipCombatLog(engine::CCArray::create());
    setCrewCombatLogStyles(engine::CCArray::create());
    setShipCombatLogStyles(engine::CCArray::create());

    openDataDb();
    openGame();
    getGameDb()->beginTransaction();
    loadGameData();

    setPendingEvents(engine::CCArray::create());
    setEventHistory(engine::CCArray::create());
    engine::replaceRetained(activeTouches, engine::CCArray::createWithCapacity(10));
    dragDistance = 0;
    tapThreshold = 10;
    firstTouch = -1;
    secondTouch = -1;
    engineSoundId = 0;
    setHudRects(window);

    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    setMusicMuted(settings->getBoolForKey("mute_music"));
    setSfxMuted(settings->getBoolForKey("mute_sfx"));
    setConfigRows(getDataDb()->readConfigs());
    setCharacterRanks(getGameDb()->readCharacterRanksDict());
    getGameDb()->purgeShipCargoEmpty();

    if (!buildMap()) {
        return false;
    }
    readLandingState();
    readyPlayerSprite(false);
    attachMapDecorations(getShipSprite());
    hoverMap = KVHoverMap::create(window, kRegionHoverMapTag);
    if (hoverMap != nullptr) {
        addChild(hoverMap, 22, kRegionHoverMapTag);
    }
    centerMapOn(shipPosition(), true, false);
    enableTouchesLater();
    setActionBusy(0);
    NativeInterface().logEvent("qo_event_load");
    if (getCurrentRegion()->getMusicId() > 0) {
        queueEventBlock(getCurrentRegion()->getMusicId());
    }
    applyOptions();
    activeQuadrantCount = getGameDb()->countMapQuadrant();
    return true;
}

void KVRegionMapScene::setHudRects(const CCSize& window) {
    const bool compact = isCompactLayout(-1);
    const float W = window.width;
    const float H = window.height;
    const float panel = compact ? 274.0f : 527.0f;
    const float right = compact ? 68.0f : 520.0f;
    hudRects[0] = CCRect(0, H - 65, W, 65);
    hudRects[1] = CCRect(0, 0, 50, H);
    hudRects[2] = CCRect(0, 0, panel, 95);
    hudRects[3] = CCRect(W - right, 0, right, 499);
    hudRects[4] = CCRect(0, 0, W, 45);
    hudRects[5] = CCRect(W / 2 - 264, H - 108, 538, 50);
}

void KVRegionMapScene::readLandingState() {
    KWGGameDb* gameDb = getGameDb();
    KVEGameStateModel* landed = gameDb->readGameState(kLandedZoneState);
    if (landed->getId() != -1) {
        setLandedZoneId(landed->getStateStatus());
        setLandedZone(gameDb->readMapZone(landed->getStateStatus()));
    }
    KVEGameStateModel* orbited = gameDb->readGameState(kOrbitedWorldState);
    if (orbited->getId() != -1) {
        setCurrentWorldId(orbited->getStateStatus());
        setLastWorldId(orbited->getStateStatus());
        setWorldFactionId(
            gameDb->readMapPlanet(getCurrentQuadrant()->getRegionId(), orbited->getStateStatus())->getFactionId());
    }
}

void KVRegionMapScene::enableTouchesLater() {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kTouchDelaySeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::enableTouchesNow))));
}

void KVRegionMapScene::enableTouchesNow() {
    setTouchEnabled(true);
}

// ---- The map build

bool KVRegionMapScene::buildMap() {
    KWGGameDb* gameDb = getGameDb();
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrant(getGameData()->getRegionId());
    KVERegionModel* region = getDataDb()->readRegion(quadrant->getRegionId());
    setRegionPlanets(gameDb->readMapPlanetsDictByRegion(quadrant->getRegionId()));
    setRegionGates(engine::CCDictionary::create());
    setCurrentRegion(region);
    setCurrentQuadrant(quadrant);

    if (getTileMap() != nullptr) {
        getTileMap()->removeFromParent();
        setTileMap(nullptr);
    }
    // A quadrant without a readable tile map cannot be shown; the loading
    // scene stays and says so rather than opening an empty map.
    engine::CCTMXTiledMap* map = engine::CCTMXTiledMap::create(region->getTmxPath().c_str());
    if (map == nullptr) {
        engine::CCLog("region map: the tile map \"%s\" of quadrant %d cannot be read", region->getTmxPath().c_str(),
                      quadrant->getId());
        return false;
    }
    map->setTag(kRegionTileMapTag);
    setTileMap(map);
    setPropertyLayer(nullptr);
    setBlockLayer(nullptr);
    setBlocksLayer(map->layerNamed("Blocks"));
    setBlocksObjects(map->objectGroupNamed("Blocks"));
    setWorldLayer(map->layerNamed("Worlds"));
    setWorldObjects(map->objectGroupNamed("Worlds"));
    setGateLayer(map->layerNamed("Gates"));
    setGateObjects(map->objectGroupNamed("Gates"));

    mapBatch = engine::CCSpriteBatchNode::create("sheets/mapbatch.png", 29);
    map->addChildWithZ(mapBatch, 15);
    marksLayer = engine::CCLayer::create();
    map->addChildWithZ(marksLayer, 15);
    placeGates(map);
    markBlocks(map);
    for (engine::CCTMXLayer* layer : {getGateLayer(), getBlocksLayer(), getWorldLayer()}) {
        if (layer != nullptr) {
            layer->setTileGID(0, CCPoint(0, 0));
            layer->setVisible(false);
        }
    }
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    if (engine::CCParticleSystemQuad* stars = createParticle("peffs/peff_kickstarter_starfield.plist", 5.0f)) {
        stars->setPosition(CCPoint(window.width / 2, window.height / 2));
        map->addChildWithZ(stars, 2);
    }
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    for (const char* art : {"dialogs/", "characters/", "ships/", "planets/"}) {
        textures->removeTexturesWithKeyContaining(art);
    }
    addBackground(map);
    minimumScale = window.height / map->getContentSize().height;
    return true;
}

void KVRegionMapScene::placeGates(engine::CCTMXTiledMap* map) {
    engine::CCTMXObjectGroup* gates = getGateObjects();
    if (gates == nullptr || gates->getObjects() == nullptr) {
        return;
    }
    const CCSize tileSize = map->getTileSize();
    engine::CCArray* objects = gates->getObjects();
    for (unsigned int i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<engine::CCDictionary*>(objects->objectAtIndex(i));
        if (object == nullptr) {
            break;
        }
        const CCRect area = mapObjectRect(object);
        const CCPoint origin(std::trunc(area.origin.x / tileSize.width) * tileSize.width,
                             std::trunc(area.origin.y / tileSize.height) * tileSize.height + 1);
        const CCPoint tile = positionToTile(origin);
        const int direction = std::atoi(object->valueForKey("name")->getCString());
        KVEMapGateModel* gate = getGameDb()->readMapGateByDirection(getGameData()->getRegionId(), direction);
        if (gate->getId() == -1) {
            if (getGateLayer() != nullptr) {
                getGateLayer()->setTileGID(0, tile);
            }
            continue;
        }
        if (getGateLayer() != nullptr) {
            getGateLayer()->setTileGID(static_cast<unsigned int>(direction), tile);
        }
        gate->setTileX(static_cast<int>(tile.x));
        gate->setTileY(static_cast<int>(tile.y));
        getRegionGates()->setObjectForIntKey(gate, direction);
        if (engine::CCSprite* swirl = makeGateSwirl(area)) {
            mapBatch->addChildWithZ(swirl, 100);
        }
    }
}

engine::CCSprite* KVRegionMapScene::makeGateSwirl(const CCRect& area) {
    engine::CCSprite* swirl = engine::CCSprite::createWithSpriteFrameName("frame_hyperwarp_0028.png");
    if (swirl == nullptr) {
        return nullptr;
    }
    swirl->runAction(engine::CCRepeatForever::create(engine::CCAnimate::create(gateSwirlAnimation())));
    swirl->setRotation(static_cast<float>(randomBelow(360)));
    swirl->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(180.0f, 365.0f, 365.0f)));
    swirl->setPosition(CCPoint(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
    swirl->setAnchorPoint(CCPoint(0.5f, 0.5f));
    swirl->setTag(kRegionGateSpriteTag);
    return swirl;
}

void KVRegionMapScene::markBlocks(engine::CCTMXTiledMap* map) {
    engine::CCTMXObjectGroup* blocks = getBlocksObjects();
    engine::CCTMXLayer* layer = getBlocksLayer();
    if (blocks == nullptr || blocks->getObjects() == nullptr || layer == nullptr) {
        return;
    }
    const float w = map->getTileSize().width;
    const float h = map->getTileSize().height;
    engine::CCArray* objects = blocks->getObjects();
    for (unsigned int i = 0; i < objects->count(); ++i) {
        const CCRect area = mapObjectRect(static_cast<engine::CCDictionary*>(objects->objectAtIndex(i)));
        const int firstColumn = static_cast<int>(area.origin.x / w);
        const int endColumn = static_cast<int>((area.origin.x + area.size.width) / w);
        const int firstRow = static_cast<int>(area.origin.y / h);
        const int endRow = static_cast<int>((area.origin.y + area.size.height) / h);
        for (int column = firstColumn; column < endColumn; ++column) {
            for (int row = firstRow; row < endRow; ++row) {
                const CCPoint tile = positionToTile(CCPoint(column * w, row * h + 1));
                if (containsTile(tile)) {
                    layer->setTileGID(1, tile);
                }
            }
        }
    }
}

void KVRegionMapScene::addBackground(engine::CCTMXTiledMap* map) {
    engine::CCSprite* background = engine::CCSprite::create("tiles/rmap_galaxy_1.jpg");
    if (background == nullptr) {
        return;
    }
    background->setAnchorPoint(CCPoint(0, 0));
    background->setPosition(CCPoint(0, 0));
    if (getCurrentRegion()->getId() % 2 == 0) {
        background->setColor(engine::ccc3(255, 110, 75));
    }
    background->setScale(map->getContentSize().height / background->getContentSize().height);
    map->addChildWithZ(background, -1);
}

// ---- Decorations

void KVRegionMapScene::attachMapDecorations(KVMapShipSprite* ship) {
    engine::CCTMXTiledMap* map = getTileMap();
    engine::CCNode* skeleton = ship != nullptr ? ship->getNode() : nullptr;
    if (skeleton != nullptr) {
        skeleton->removeFromParent();
    }
    removeChildByTag(kRegionTileMapTag, true);
    addChildKeepZ(map);
    if (skeleton != nullptr) {
        map->addChildWithZ(skeleton, 21);
    }
    if (spine::SkeletonAnimation* marker = loadSkeleton(kSelectorsJson, kSelectorsAtlas)) {
        marker->setSkin("Waypoint");
        marker->setSlotsToSetupPose();
        marker->setAnimation(0, "Spin", true);
        marker->setTag(kRegionWaypointTag);
        map->addChildWithZ(marker, 13);
        waypointMarker = marker;
    }
    if (skeleton != nullptr) {
        skeleton->removeChildByTag(kRegionMovementTag, true);
        if (spine::SkeletonAnimation* marker = loadSkeleton(kSelectorsJson, kSelectorsAtlas)) {
            marker->setSkin("Movement");
            marker->setAnchorPoint(CCPoint(0.5f, 0.5f));
            marker->setAnimation(0, "Loop", true);
            marker->setScale(1.0f);
            skeleton->addChild(marker, -1, kRegionMovementTag);
            movementMarker = marker;
        }
    }
    waypointBar = engine::CCSprite::createWithSpriteFrameName("map_bar_blue.png");
    if (waypointBar != nullptr) {
        waypointBar->setTag(kRegionGateSpriteTag);
        waypointBar->setOpacity(96);
        waypointBar->setScaleY(0.6f);
        map->addChildWithZ(waypointBar, 13);
    }
    if (engineEffectsOn && skeleton != nullptr) {
        attachEngineEffects(skeleton);
        refreshHud();
    }
    if (skeleton != nullptr) {
        skeleton->setPosition(tileToPosition(shipTile()));
    }
    setScale(0.5f);
    centerMapOn(shipPosition(), true, false);
    navigateToWaypoint(false);
    placeWaypointFromShip();
}

void KVRegionMapScene::attachEngineEffects(engine::CCNode* node) {
    auto* skeleton = static_cast<spine::SkeletonAnimation*>(node);
    spine::spBone* bones[] = {skeleton->findBone("Engine"), skeleton->findBone("Engine 2")};
    skeleton->removeChildByTag(9000, true);
    skeleton->removeChildByTag(9001, true);
    for (int i = 0; i < 2; ++i) {
        spine::spBone* bone = bones[i];
        if (bone == nullptr || (i == 1 && bone->worldX == 0 && bone->worldY == 0)) {
            continue;
        }
        if (engine::CCParticleSystemQuad* effect = createParticle(kEngineEffect, 0.3f)) {
            effect->setAnchorPoint(CCPoint(0, 1));
            effect->setPosition(CCPoint(bone->worldX, bone->worldY));
            skeleton->addChild(effect, -1, 9000 + i);
        }
    }
}

void KVRegionMapScene::placeWaypointFromShip() {
    KVEGameShipModel* row = getShipSprite()->getShip();
    const CCPoint destination(static_cast<float>(row->getDestTileX()), static_cast<float>(row->getDestTileY()));
    if (isTileOnMap(destination)) {
        showWaypointMarker(tileToPosition(destination));
        return;
    }
    if (waypointMarker != nullptr) {
        waypointMarker->setVisible(false);
    }
    if (waypointBar != nullptr) {
        waypointBar->setVisible(false);
    }
}

void KVRegionMapScene::showWaypointMarker(const CCPoint& position) {
    if (waypointMarker != nullptr) {
        waypointMarker->setPosition(position);
        waypointMarker->setVisible(true);
    }
    if (waypointBar == nullptr) {
        return;
    }
    const CCPoint ship = shipPosition();
    const CCPoint d(position.x - ship.x, position.y - ship.y);
    const float tileWidth = getTileMap()->getTileSize().width;
    if (std::fabs(d.x) + std::fabs(d.y) <= 5 * tileWidth) {
        waypointBar->setVisible(false);
        return;
    }
    const float angle = std::atan2(d.y, d.x);
    const int squares = static_cast<int>((ship.x - position.x) * (ship.x - position.x)) +
                        static_cast<int>((ship.y - position.y) * (ship.y - position.y));
    const int dist = static_cast<int>(std::sqrt(static_cast<double>(std::abs(squares))));
    waypointBar->stopAllActions();
    waypointBar->setRotation(angle * -57.29578f);
    waypointBar->setPosition(CCPoint(ship.x + std::cos(angle) * dist * 0.5f, ship.y + std::sin(angle) * dist * 0.5f));
    waypointBar->setScaleX((dist - tileWidth) / 9);
    waypointBar->setVisible(true);
}

// ---- Story blocks

bool KVRegionMapScene::queueEventBlock(int blockId) {
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    KVECharacterRankModel* rank = getCharacterRank(getCurrentQuadrant()->getFactionId());
    if (!blockPreconditionsMet(block, gameContext(), this, rank, nullptr)) {
        return false;
    }
    KVPendingMapAction action = KVPendingMapAction::make(KVMapActionType::PlayEventBlock);
    KVMapShipSprite* ship = getShipSprite();
    action.param1 = ship != nullptr ? ship->getShip()->getId() : -1;
    action.param2 = blockId;
    action.param5 = ship != nullptr ? ship->getTileX() : -1;
    action.param6 = ship != nullptr ? ship->getTileY() : -1;
    queueMapAction(action);
    return true;
}

// ---- The pump

void KVRegionMapScene::update(float dt) {
    if (actionTimer < actionInterval) {
        actionTimer += dt;
        return;
    }
    actionTimer = 0;
    if (getActionsPaused() != 0 || isMapScrolling() || actionQueueForPump().empty()) {
        return;
    }
    KVPendingMapAction action = actionQueueForPump().pop();
    runMapAction(action);
}

void KVRegionMapScene::pauseActionQueue() {
    setActionsPaused(1);
}

void KVRegionMapScene::resumeActionQueue() {
    setActionsPaused(0);
}

// ---- Ship and tiles

CCPoint KVRegionMapScene::shipPosition() {
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && ship->getNode() != nullptr && ship->getNode()->getParent() != nullptr) {
        return ship->getNode()->getPosition();
    }
    return tileToPosition(shipTile());
}

CCPoint KVRegionMapScene::shipTile() {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr) {
        return CCPoint(1, 1);
    }
    return CCPoint(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
}

int KVRegionMapScene::worldIdAt(const CCPoint& tile) {
    if (getWorldLayer() == nullptr || !containsTile(tile)) {
        return 0;
    }
    return static_cast<int>(getWorldLayer()->tileGIDAt(tile));
}

int KVRegionMapScene::gateIdAt(const CCPoint& tile) {
    if (getGateLayer() == nullptr || !containsTile(tile)) {
        return 0;
    }
    return static_cast<int>(getGateLayer()->tileGIDAt(tile));
}
