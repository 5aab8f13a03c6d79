// What the region map does each time it becomes the running scene again
// (the travel-event table, the game-over check, the combat resume and the
// story blocks due this turn), the marks of its worlds, the HUD refresh and
// the tile highlight.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "db/KWGGameDb.h"
#include "rules/TravelEventTable.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionRotate.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/RetainedSlot.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/scene/KVMapStoryFlags.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;

namespace {

constexpr int kDeadCaptainStatus = 5;
constexpr int kFirstTurn = 35;
constexpr int kWildZone = 9;
constexpr int kMapHelpSeenState = KVMapStoryFlags::kMapHelpSeen;
// A world's name: its scale, the room of its one line as drawn (every name
// the galaxies give fits it at that scale, and two names in it stay apart
// over worlds side by side), the height of its centre above the world, and
// how far below the world its marks reach (the faction banner's foot).
constexpr float kWorldNameScale = 1.4f;
constexpr float kWorldNameRoom = 420;
constexpr float kWorldNameAbove = 112;
constexpr float kWorldMarksBelow = 110;
// The seconds the world names fade in or out, as the HUD's curtain.
constexpr float kWorldNamesFadeSeconds = 0.5f;
constexpr int kWorldNameFadeTag = 8101;

const char* zonePicture(int zoneType) {
    static const char* const pictures[] = {"mapmark_zone_pop.png",        "mapmark_zone_farming.png",
                                           "mapmark_zone_mining.png",     "mapmark_zone_refinery.png",
                                           "mapmark_zone_industrial.png", "mapmark_zone_hightech.png",
                                           "mapmark_zone_luxpop.png",     "mapmark_zone_tradeway.png",
                                           "mapmark_zone_wild.png",       "mapmark_zone_orbital.png"};
    return zoneType >= 1 && zoneType <= 10 ? pictures[zoneType - 1] : "Error";
}

// The frame of a service: offered and allowed, offered and denied, or the
// empty mark.
const char* serviceFrame(bool offered, bool allowed, const char* open, const char* denied) {
    if (!offered) {
        return "mapmark_empty.png";
    }
    return allowed ? open : denied;
}

}  // namespace

// ---- Re-entry

void KVRegionMapScene::onEnter() {
    KVLayer::onEnter();
    refreshMapMarks();
    if (hud != nullptr) {
        hud->setLandButtonEnabled(getLandedZoneId() != 0);
    }
    setOrbitOpen(false);
    setWorldFactionId(-1);
    setLastWorldId(-1);
    setLandedZone(nullptr);
    KWGGameDb* gameDb = getGameDb();
    KVERumorQuadrantModel* rumor = gameDb->readRumorQuadrantByRegion(getCurrentQuadrant()->getRegionId());
    setQuadrantRumor(rumor->getId() != -1 ? rumor : nullptr);
    if (getQuadrantRumor() != nullptr && rumor->getCharacterKnows() == 0) {
        gameDb->updateRumorQuadrantToKnown(getCurrentQuadrant()->getRegionId());
        rumor->setCharacterKnows(1);
    }
    if (hud != nullptr) {
        hud->showQuadrantRumor(getQuadrantRumor());
    }
    setRumorEncounter(false);
    rebuildTravelEvents();
}

void KVRegionMapScene::rebuildTravelEvents() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    shipOperations.setTravelEventRoller(roller);
    KWGGameDb* gameDb = getGameDb();
    KVMapShipSprite* ship = getShipSprite();
    const int shipId = ship != nullptr ? ship->getShip()->getId() : -1;
    TravelEventSituation situation;
    situation.cloakBonus = ship != nullptr ? ship->getEffectTotals()->getCloakBonus() : 0;
    situation.contrabandUnits = gameDb->sumShipCargoByType(shipId, 51, 50) + gameDb->sumShipCargoByType(shipId, 61, 51);
    situation.turn = getGameData()->getTurn();
    situation.factionRep = getCharacterRank(getCurrentQuadrant()->getFactionId())->getRep();
    situation.broodEraSeen = hasEraOccurred(4);
    situation.coalitionStands = gameDb->readGameState(KVMapStoryFlags::kCoalitionStands)->getId() != -1;
    situation.rumorType = getQuadrantRumorType();
    situation.hostileIndex = getGameData()->getHostileIndex();
    if (TravelEventTable::fill(roller, situation)) {
        setRumorEncounter(true);
    }
}

void KVRegionMapScene::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
    resumeActionQueue();
    refreshHud();
    fadeOutMenuDim(0.4f);
    clearTouches();
    if (isCaptainDead()) {
        queueMapAction(KVPendingMapAction::make(KVMapActionType::GameOver));
    } else {
        queueMapAction(KVPendingMapAction::make(KVMapActionType::ResumePendingCombat));
    }
    setActionBusy(0);
    queueDueBlocks();
}

// The captain's own row says whether the captain lives (the core row's
// status tells the captain list that the game is over, with other codes).
bool KVRegionMapScene::isCaptainDead() {
    KVMapShipSprite* ship = getShipSprite();
    KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
    return captain != nullptr && captain->getStatus() == kDeadCaptainStatus;
}

void KVRegionMapScene::queueDueBlocks() {
    const int turn = getGameData()->getTurn();
    engine::CCArray* blocks = getGameDb()->readGameBlocks(getCurrentQuadrant()->getRegionId(), turn);
    bool queued = false;
    for (unsigned int i = 0; i < blocks->count(); ++i) {
        auto* block = static_cast<KVEGameBlockModel*>(blocks->objectAtIndex(i));
        if (queueEventBlock(block->getBlockId())) {
            queued = true;
            if (turn != kFirstTurn) {
                break;
            }
        }
    }
    // On the first turn, with nothing to play, the officers offer their help
    // once (until its lesson is marked seen).
    if (!queued && turn == kFirstTurn && hud != nullptr &&
        getGameDb()->readGameState(kMapHelpSeenState)->getId() == -1) {
        hud->consultOfficers();
    }
}

void KVRegionMapScene::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    cancelPendingHover();
    hideMapHover();
    pauseActionQueue();
    unscheduleUpdate();
}

// ---- Refreshes

void KVRegionMapScene::refreshHud() {
    if (hud != nullptr) {
        hud->refreshAll();
    }
    refreshMapMarks();
}

void KVRegionMapScene::nameCaptain(const std::string& name) {
    KVRegionMap::nameCaptain(name);
    refreshHudTitle();
}

void KVRegionMapScene::refreshHudTitle() {
    if (hud != nullptr && hud->getHudBar() != nullptr) {
        hud->getHudBar()->refreshTitle();
    }
}

void KVRegionMapScene::nameShip(const std::string& name) {
    KVRegionMap::nameShip(name);
    refreshHudTitle();
}

void KVRegionMapScene::overlayChanged() {
    refreshHud();
    refreshMapMarks();
}

void KVRegionMapScene::highlightTile(const CCPoint& tile, bool follow) {
    const CCPoint centre = tileToPosition(tile);
    centerMapOn(centre, true, follow);
    engine::CCSprite* highlight = engine::CCSprite::createWithSpriteFrameName("tile_highlight.png");
    if (highlight == nullptr || getTileMap() == nullptr) {
        return;
    }
    highlight->setOpacity(0);
    highlight->setScale(1.25f);
    highlight->setPosition(centre);
    getTileMap()->addChildWithZ(highlight, 19);
    highlight->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1.0f),
                                                    engine::CCFadeOut::create(0.25f),
                                                    engine::CCRemoveSelf::create(true), nullptr));
    highlight->runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.2f), engine::CCEaseIn::create(engine::CCRotateBy::create(0.75f, 580.0f), 2)));
}

// ---- Marks

bool KVRegionMapScene::MarkPiece::operator==(const MarkPiece& other) const {
    return frame == other.frame && at.x == other.at.x && at.y == other.at.y && z == other.z && tag == other.tag &&
           rotation == other.rotation && spins == other.spins && batchOnly == other.batchOnly;
}

bool KVRegionMapScene::MarksPlan::operator==(const MarksPlan& other) const {
    auto samePlaces = [this, &other]() {
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i].x != other.places[i].x || places[i].y != other.places[i].y) return false;
        }
        return true;
    };
    return pieces == other.pieces && worldEnds == other.worldEnds && names == other.names &&
           places.size() == other.places.size() && samePlaces();
}

void KVRegionMapScene::addMark(const char* frame, const CCPoint& at, int z, int tag) {
    MarkPiece piece;
    piece.frame = frame;
    piece.at = at;
    piece.z = z;
    piece.tag = tag;
    plannedMarks.pieces.push_back(piece);
}

bool KVRegionMapScene::worldPosition(int worldId, CCPoint& pos) {
    auto* planet = static_cast<KVEMapPlanetModel*>(getRegionPlanets()->objectForIntKey(worldId));
    if (planet == nullptr) {
        return false;
    }
    pos = tileToPosition(CCPoint(static_cast<float>(planet->getTileX()), static_cast<float>(planet->getTileY())));
    return true;
}

// The marks are read from the save and planned; where the plan is the one
// drawn last and the marks drawn are all there, they stay (their spins
// started again, as marks drawn anew start them), else they are drawn anew.
// The names are placed again either way, since the ship and the gates move.
void KVRegionMapScene::refreshMapMarks() {
    if (mapBatch == nullptr || getTileMap() == nullptr) {
        return;
    }
    plannedMarks = MarksPlan();
    // Every world's marks first, then the mission, contact and rumor marks.
    std::vector<MarkedWorld> marked;
    engine::CCTMXObjectGroup* worlds = getWorldObjects();
    engine::CCArray* objects = worlds != nullptr ? worlds->getObjects() : nullptr;
    for (unsigned int i = 0; objects != nullptr && i < objects->count(); ++i) {
        markWorld(static_cast<engine::CCDictionary*>(objects->objectAtIndex(i)), marked);
    }
    markMissionsContactsRumors();
    const bool keep = plannedMarks == drawnMarks && marksStillDrawn();
    if (keep) {
        restartSystemSpins();
        for (size_t i = 0; i < marked.size(); ++i) {
            marked[i].marks = drawnWorldBoxes[i];
        }
    } else {
        drawMarks(marked);
    }
    nameWorlds(marked, keep);
    drawnBatchCount = mapBatch->getChildrenCount();
    drawnLayerCount = marksLayer->getChildrenCount();
}

// The batch and the marks layer hold what was drawn last and nothing more.
bool KVRegionMapScene::marksStillDrawn() {
    if (mapBatch->getChildrenCount() != drawnBatchCount || marksLayer->getChildrenCount() != drawnLayerCount ||
        drawnPieces.size() != drawnMarks.pieces.size()) {
        return false;
    }
    std::set<const engine::CCNode*> children;
    for (engine::CCNode* layer : {static_cast<engine::CCNode*>(mapBatch), static_cast<engine::CCNode*>(marksLayer)}) {
        engine::CCArray* nodes = layer->getChildren();
        for (unsigned int i = 0; nodes != nullptr && i < nodes->count(); ++i) {
            children.insert(static_cast<engine::CCNode*>(nodes->objectAtIndex(i)));
        }
    }
    auto drawn = [&children](const engine::CCNode* node) { return node == nullptr || children.count(node) > 0; };
    return std::all_of(drawnPieces.begin(), drawnPieces.end(), drawn) &&
           std::all_of(drawnNames.begin(), drawnNames.end(), drawn);
}

void KVRegionMapScene::restartSystemSpins() {
    for (size_t i = 0; i < drawnPieces.size(); ++i) {
        if (drawnPieces[i] != nullptr && drawnMarks.pieces[i].spins) {
            drawnPieces[i]->stopAllActions();
            drawnPieces[i]->setRotation(0);
            drawnPieces[i]->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(30.0f, 365.0f)));
        }
    }
}

// Every mark but the gates' taken off and the plan drawn; each world's box
// takes in its marks, and each mission, contact and rumor mark belongs to
// the world nearest it.
void KVRegionMapScene::drawMarks(std::vector<MarkedWorld>& marked) {
    engine::CCArray* children = mapBatch->getChildren();
    for (int i = children != nullptr ? static_cast<int>(children->count()) - 1 : -1; i >= 0; --i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(static_cast<unsigned int>(i)));
        if (child->getTag() != kRegionGateSpriteTag) {
            mapBatch->removeChild(child, true);
        }
    }
    marksLayer->removeAllChildren(true);
    drawnPieces.clear();
    for (const MarkPiece& piece : plannedMarks.pieces) {
        drawnPieces.push_back(drawPiece(piece));
    }
    size_t from = 0;
    for (size_t i = 0; i < marked.size(); ++i) {
        const size_t to = plannedMarks.worldEnds[i];
        marked[i].marks =
            piecesBox(piecesBox(marked[i].marks, drawnPieces, from, to, true), drawnPieces, from, to, false);
        from = to;
    }
    for (const bool inBatch : {true, false}) {
        for (size_t i = from; i < drawnPieces.size(); ++i) {
            if (drawnPieces[i] == nullptr || (drawnPieces[i]->getParent() == mapBatch) != inBatch) {
                continue;
            }
            const engine::CCRect box = drawnPieces[i]->boundingBox();
            const CCPoint at((box.getMinX() + box.getMaxX()) / 2, (box.getMinY() + box.getMaxY()) / 2);
            auto distance = [&at](const MarkedWorld& w) { return std::hypot(w.pos.x - at.x, w.pos.y - at.y); };
            auto nearest =
                std::min_element(marked.begin(), marked.end(),
                                 [&](const MarkedWorld& a, const MarkedWorld& b) { return distance(a) < distance(b); });
            if (nearest != marked.end()) {
                nearest->marks = boxAround(nearest->marks, box);
            }
        }
    }
    drawnWorldBoxes.clear();
    for (const MarkedWorld& world : marked) {
        drawnWorldBoxes.push_back(world.marks);
    }
    drawnMarks = plannedMarks;
}

engine::CCSprite* KVRegionMapScene::drawPiece(const MarkPiece& piece) {
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName(piece.frame.c_str());
    if (mark == nullptr) {
        return nullptr;
    }
    if (!piece.batchOnly) {
        mark->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    mark->setPosition(piece.at);
    if (piece.rotation != 0) {
        mark->setRotation(piece.rotation);
    }
    if (piece.tag != -1) {
        mark->setTag(piece.tag);
    }
    if (piece.spins) {
        mark->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(30.0f, 365.0f)));
    }
    // A frame of another sheet cannot be drawn by the batch.
    if (piece.batchOnly || mark->getTexture() == mapBatch->getTexture()) {
        mapBatch->addChildWithZ(mark, piece.z);
    } else {
        marksLayer->addChildWithZ(mark, piece.z);
    }
    return mark;
}

// The box taken out to the drawn pieces from..to in the batch (or those in
// the marks layer).
engine::CCRect KVRegionMapScene::piecesBox(engine::CCRect box, const std::vector<engine::CCSprite*>& sprites,
                                           size_t from, size_t to, bool inBatch) {
    for (size_t i = from; i < to; ++i) {
        if (sprites[i] != nullptr && (sprites[i]->getParent() == mapBatch) == inBatch) {
            box = boxAround(box, sprites[i]->boundingBox());
        }
    }
    return box;
}

// Each world's name, clear of the gates, of every world's marks and of the
// ship at rest; the names drawn last are kept and placed again when asked.
void KVRegionMapScene::nameWorlds(const std::vector<MarkedWorld>& marked, bool keepNames) {
    worldNameTaps.clear();
    std::vector<engine::CCRect> taken;
    engine::CCArray* children = mapBatch->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (child->getTag() == kRegionGateSpriteTag) {
            taken.push_back(child->boundingBox());
        }
    }
    for (const MarkedWorld& world : marked) {
        taken.push_back(world.marks);
    }
    // The ship resting at a world hides no name under its hull.
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && !ship->isMoving() && ship->getNode() != nullptr &&
        ship->getNode()->getParent() == getTileMap()) {
        taken.push_back(ship->getNode()->boundingBox());
    }
    if (!keepNames) {
        drawnNames.clear();
        drawnNameScales.clear();
        for (const MarkedWorld& world : marked) {
            engine::CCLabelBMFont* name = engine::CCLabelBMFont::create("", kKVFontModalTitle);
            if (name != nullptr) {
                fitNameToWidth(name, world.planet->getName(), kWorldNameRoom, kWorldNameScale);
            }
            drawnNames.push_back(name);
            drawnNameScales.push_back(name != nullptr ? name->getScale() : 0);
        }
    }
    for (engine::CCLabelBMFont* name : drawnNames) {
        if (name != nullptr && keepNames) {
            name->stopActionByTag(kWorldNameFadeTag);
            name->setOpacity(255);
        }
    }
    // The names in turn, each clear of those before; then each that runs
    // past the map's edge once more, kept on the map, clear of all the rest.
    const std::vector<engine::CCLabelBMFont*>& names = drawnNames;
    const size_t first = taken.size();
    for (size_t i = 0; i < marked.size(); ++i) {
        taken.push_back(names[i] != nullptr ? fitWorldName(marked[i], names[i], drawnNameScales[i], taken, false)
                                            : engine::CCRect());
    }
    for (size_t i = 0; i < marked.size(); ++i) {
        if (names[i] != nullptr && !keptOnMap(taken[first + i]).equals(taken[first + i])) {
            taken[first + i] = engine::CCRect();
            taken[first + i] = fitWorldName(marked[i], names[i], drawnNameScales[i], taken, true);
        }
    }
    for (size_t i = 0; i < marked.size(); ++i) {
        if (names[i] != nullptr) {
            showWorldName(marked[i], names[i], taken[first + i], !keepNames);
        }
    }
    keepNamesOffBars();
}

// The box around two boxes.
engine::CCRect KVRegionMapScene::boxAround(const engine::CCRect& a, const engine::CCRect& b) {
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return engine::CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                          std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

void KVRegionMapScene::markWorld(engine::CCDictionary* object, std::vector<MarkedWorld>& marked) {
    const float x = static_cast<float>(std::atoi(object->valueForKey("x")->getCString()));
    const float y = static_cast<float>(std::atoi(object->valueForKey("y")->getCString()));
    const float width = static_cast<float>(std::atoi(object->valueForKey("width")->getCString()));
    const float height = static_cast<float>(std::atoi(object->valueForKey("height")->getCString()));
    const int worldId = std::atoi(object->valueForKey("name")->getCString());
    const engine::CCSize tileSize = getTileMap()->getTileSize();
    const CCPoint tile = positionToTile(CCPoint(tileSize.width * std::trunc(x / tileSize.width),
                                                tileSize.height * std::trunc(y / tileSize.height) + 1));
    if (getWorldLayer() != nullptr && containsTile(tile)) {
        getWorldLayer()->setTileGID(static_cast<unsigned int>(worldId), tile);
    }
    auto* planet = static_cast<KVEMapPlanetModel*>(getRegionPlanets()->objectForIntKey(worldId));
    if (planet == nullptr) {
        return;  // a world the galaxy does not name
    }
    planet->setTileX(static_cast<int>(tile.x));
    planet->setTileY(static_cast<int>(tile.y));
    const CCPoint pos = tileToPosition(tile);
    markZones(planet, pos);
    MarkPiece system;
    system.frame = "mapmark_system.png";
    system.at = CCPoint(x + width / 2, y + height / 2);
    system.spins = true;
    system.batchOnly = true;
    plannedMarks.pieces.push_back(system);
    plannedMarks.worldEnds.push_back(plannedMarks.pieces.size());
    plannedMarks.names.push_back(planet->getName());
    plannedMarks.places.push_back(pos);
    marked.push_back({planet, pos, engine::CCRect(pos.x, pos.y, 0, 0)});
}

// A world's name stands above it; where it would run into a name placed
// before or into the marks of another world (or a gate), it goes below the
// world's marks, else right or left of them or at a corner of them, on the
// first side that meets nothing. Where every side meets something the name
// is drawn smaller, down to a third less, and at the smallest it stands on
// the side that meets least. A name longer than its room is fitted to it as
// the game fits names to boxes, cut with "..." when still too long. Kept on
// the map, each side's box is moved in from the map's edges. The name's
// scale is set; its box is returned.
engine::CCRect KVRegionMapScene::fitWorldName(const MarkedWorld& world, engine::CCLabelBMFont* name, float fitted,
                                              const std::vector<engine::CCRect>& taken, bool onMap) {
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    engine::CCRect box;
    for (const float scale : {fitted, fitted * 0.83f, fitted * 0.67f}) {
        name->setScale(scale);
        const engine::CCSize size(name->getContentSize().width * scale, name->getContentSize().height * scale);
        if (clearestNameBox(world, size, taken, onMap, box)) {
            break;
        }
    }
    return box;
}

// The name drawn in its box, and a tap on it means its world.
void KVRegionMapScene::showWorldName(const MarkedWorld& world, engine::CCLabelBMFont* name, const engine::CCRect& box,
                                     bool add) {
    name->setPosition(CCPoint((box.getMinX() + box.getMaxX()) / 2, (box.getMinY() + box.getMaxY()) / 2));
    worldNameTaps.push_back(
        {name, box,
         CCPoint(static_cast<float>(world.planet->getTileX()), static_cast<float>(world.planet->getTileY()))});
    if (nameCovers != 0) {
        name->setOpacity(0);
    }
    if (add) {
        marksLayer->addChildWithZ(name, 1002);
    }
}

void KVRegionMapScene::coverWorldNames(NameCover cover, bool on) {
    const bool wereShown = nameCovers == 0;
    nameCovers = on ? nameCovers | cover : nameCovers & ~static_cast<unsigned>(cover);
    const bool shown = nameCovers == 0;
    if (shown == wereShown || marksLayer == nullptr) {
        return;  // already so
    }
    engine::CCArray* children = marksLayer->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* name = dynamic_cast<engine::CCLabelBMFont*>(children->objectAtIndex(i));
        if (name == nullptr) {
            continue;
        }
        name->stopActionByTag(kWorldNameFadeTag);
        engine::CCAction* fade = shown
                                     ? static_cast<engine::CCAction*>(engine::CCFadeIn::create(kWorldNamesFadeSeconds))
                                     : engine::CCFadeOut::create(kWorldNamesFadeSeconds);
        fade->setTag(kWorldNameFadeTag);
        name->runAction(fade);
    }
}

// The box moved as little as takes it inside the map: a name on a side of
// its world at the map's edge would run past it into the black round it.
engine::CCRect KVRegionMapScene::keptOnMap(engine::CCRect box) {
    const engine::CCSize ground = getTileMap()->getContentSize();
    box.origin.x = std::max(0.0f, std::min(box.origin.x, ground.width - box.size.width));
    box.origin.y = std::max(0.0f, std::min(box.origin.y, ground.height - box.size.height));
    return box;
}

// The box of a name of this size on the side of the world's marks that the
// names and other worlds' marks taken cover least (each side's box kept on
// the map when asked); true when they leave it clear.
bool KVRegionMapScene::clearestNameBox(const MarkedWorld& world, const engine::CCSize& size,
                                       const std::vector<engine::CCRect>& taken, bool onMap, engine::CCRect& box) {
    // A box moved in from the map's edge may come onto its own world's marks.
    auto covered = [&taken, &world](const engine::CCRect& at, bool moved) {
        float area = 0;
        for (const engine::CCRect& piece : taken) {
            if (piece.equals(world.marks) && !moved) continue;
            const float across = std::min(at.getMaxX(), piece.getMaxX()) - std::max(at.getMinX(), piece.getMinX());
            const float up = std::min(at.getMaxY(), piece.getMaxY()) - std::max(at.getMinY(), piece.getMinY());
            area += across > 0 && up > 0 ? across * up : 0;
        }
        return area;
    };
    const CCPoint& pos = world.pos;
    const engine::CCRect& marks = world.marks;
    const float right = marks.getMaxX() + size.width / 2;
    const float left = marks.getMinX() - size.width / 2;
    const float top = marks.getMaxY() + size.height / 2;
    const float foot = std::min(pos.y - kWorldMarksBelow, marks.getMinY()) - size.height / 2;
    const CCPoint sides[] = {{pos.x, pos.y + kWorldNameAbove},
                             {pos.x, foot},
                             {right, pos.y},
                             {left, pos.y},
                             {right, top},
                             {left, top},
                             {right, foot},
                             {left, foot}};
    float least = -1;
    for (const CCPoint& side : sides) {
        const engine::CCRect there(side.x - size.width / 2, side.y - size.height / 2, size.width, size.height);
        const engine::CCRect at = onMap ? keptOnMap(there) : there;
        const float area = covered(at, !at.equals(there));
        if (least < 0 || area < least) {
            least = area;
            box = at;
        }
    }
    return least == 0;
}

void KVRegionMapScene::markZones(KVEMapPlanetModel* planet, const CCPoint& pos) {
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planet->getId());
    const bool oneFaction =
        zones->count() == 1 ||
        (zones->count() >= 2 && static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getFactionId() ==
                                    static_cast<KVEMapZoneModel*>(zones->objectAtIndex(1))->getFactionId());
    char frame[64];
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        const float side = i == 0 ? 1.0f : -1.0f;
        if (i == 0) {
            addMark(zonePicture(zone->getZoneType()), pos, 5);
        }
        KVEGameZoneBookmarkModel* bookmark = gameDb->readGameZoneBookmark(zone->getId());
        if (bookmark->getBookmarkTypeId() > 0) {
            std::snprintf(frame, sizeof(frame), "%s.png", zoreMarkImage(bookmark->getBookmarkTypeId()));
            addMark(frame, CCPoint(pos.x + side * 102, pos.y + 56), 5);
        }
        zone->setZoneRumor(gameDb->readRumorZone(zone->getId()));
        std::snprintf(frame, sizeof(frame), "small_%s", factionBannerImage(zone->getFactionId()));
        if (!oneFaction) {
            addMark(frame, CCPoint(pos.x + side * 22, pos.y - 80), 5);
        } else if (i == 0) {
            addMark(frame, CCPoint(pos.x, pos.y - 80), 5);
        }
        markServices(zone, pos, side);
    }
}

void KVRegionMapScene::markServices(KVEMapZoneModel* zone, const CCPoint& pos, float side) {
    if (zone->getZoneType() == kWildZone) {
        if (zone->getCacheRating() > 0 && getGameDb()->countStashCargo(zone->getId()) > 0) {
            addMark("mapmark_stash.png", CCPoint(pos.x + side * 82, pos.y + 20), 0);
        }
        if (zone->getExplorerRating() > 0) {
            addMark("mapmark_explore.png", CCPoint(pos.x + side * 82, pos.y - 20), 0);
        }
        return;
    }
    KVECharacterRankModel* rank = getCharacterRank(zone->getFactionId());
    KVERumorZoneModel* rumor = zone->getZoneRumor();
    KVERumorZoneModel* none = KVERumorZoneModel::create();
    const KVERumorZoneModelBase& zoneRumor = rumor != nullptr ? *rumor : *none;
    addMark(serviceFrame(zone->offersRefuel(zoneRumor), KVECharacterRankModel::allowsRefuel(*rank),
                         "mapmark_refuel.png", "mapmark_refuel_denied.png"),
            CCPoint(pos.x + side * 62, pos.y + 56), 0);
    addMark(serviceFrame(zone->offersRepair(zoneRumor), KVECharacterRankModel::allowsRepair(*rank),
                         "mapmark_repair.png", "mapmark_repair_denied.png"),
            CCPoint(pos.x + side * 82, pos.y + 20), 0);
    addMark(serviceFrame(zone->hasDoctor(), KVECharacterRankModel::allowsDoctor(*rank), "mapmark_doctor.png",
                         "mapmark_doctor_denied.png"),
            CCPoint(pos.x + side * 82, pos.y - 20), 0);
    addMark(serviceFrame(zone->hasSpiceHall(), KVECharacterRankModel::allowsSpiceHall(*rank), "mapmark_spice.png",
                         "mapmark_spice_denied.png"),
            CCPoint(pos.x + side * 62, pos.y - 56), 0);
}

void KVRegionMapScene::markMissionsContactsRumors() {
    KWGGameDb* gameDb = getGameDb();
    const int quadrantId = getCurrentQuadrant()->getId();
    CCPoint pos;
    engine::CCArray* steps = gameDb->readGameMissionStepsAll();
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getCharacterKnows() == 2 && step->getQuadId() == quadrantId &&
            worldPosition(step->getWorldId(), pos)) {
            MarkPiece mark;
            mark.frame = "mapmark_mission.png";
            mark.at = CCPoint(pos.x + 38, pos.y + 84);
            mark.z = 10;
            mark.tag = kRegionMarkTag;
            mark.rotation = 45;
            mark.batchOnly = true;
            plannedMarks.pieces.push_back(mark);
        }
    }
    engine::CCArray* contacts = gameDb->readGameContactsByQuadrant(quadrantId, 1);
    for (unsigned int i = 0; i < contacts->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        if (worldPosition(contact->getWorldId(), pos)) {
            addMark("mapmark_contact.png", CCPoint(pos.x - 38, pos.y + 84), 10, kRegionMarkTag);
        }
    }
    const int regionId = getCurrentQuadrant()->getRegionId();
    std::set<int> rumorWorlds;
    engine::CCArray* zoneRumors = gameDb->readRumorZonesKnown();
    for (unsigned int i = 0; i < zoneRumors->count(); ++i) {
        auto* rumor = static_cast<KVERumorZoneModel*>(zoneRumors->objectAtIndex(i));
        if (rumor->getRegionId() == regionId) {
            rumorWorlds.insert(rumor->getWorldId());
        }
    }
    engine::CCArray* planetRumors = gameDb->readRumorPlanetsKnown();
    for (unsigned int i = 0; i < planetRumors->count(); ++i) {
        auto* rumor = static_cast<KVERumorPlanetModel*>(planetRumors->objectAtIndex(i));
        if (rumor->getRegionId() == regionId) {
            rumorWorlds.insert(rumor->getWorldId());
        }
    }
    for (int worldId : rumorWorlds) {
        if (worldPosition(worldId, pos)) {
            addMark("mapmark_rumor.png", CCPoint(pos.x, pos.y + 88), 10);
        }
    }
}
