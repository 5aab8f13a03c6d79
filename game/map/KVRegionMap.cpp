/*
 * Holds the shared state of the running region map and the operations that need little more than
 * that state. Loaders fill it through the setters, and lookups such as ranks, config values and
 * the local faction read it back with fallbacks for what is not loaded. Screens are not opened
 * directly but pushed as actions onto a priority queue. Skeletons are built over atlases and data
 * that the map caches and owns until it is destroyed. Waiting fights pass to the combat router
 * through one remembered id, which keeps the same fight from being handed over twice in a row.
 */
#include "game/map/KVRegionMap.h"

#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameCombatPendingModel.h"
#include "engine/RetainedSlot.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCPointArray.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEConfigModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/GameRandom.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"

using engine::CCArray;
using engine::CCDictionary;
using engine::CCPoint;
using engine::CCPointArray;

namespace {

// Compares floats exactly, which works because tile coordinates are whole numbers and steps
// between tiles add or subtract 1.
bool sameMapTile(const CCPoint& a, const CCPoint& b) {
    return a.x == b.x && a.y == b.y;
}

bool listHoldsTile(const std::vector<CCPoint>& tiles, const CCPoint& tile) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const CCPoint& held) { return sameMapTile(held, tile); });
}

// Keeps the order of the tiles, which carries meaning for callers that take the first ones.
CCPointArray* mapPointArrayOf(const std::vector<CCPoint>& tiles, unsigned int capacity) {
    CCPointArray* array = CCPointArray::create(capacity);
    for (const CCPoint& tile : tiles) {
        array->addControlPoint(tile);
    }
    return array;
}

// Ranks of these two factions are never looked up in characterRanks; getCharacterRank answers them
// with a fresh record.
constexpr int kXenoFactionA = 50;
constexpr int kXenoFactionB = 51;

}  // namespace

KVRegionMap::KVRegionMap() = default;

// Releases the fields whose setters retain. The gate and world layers, their object groups and the
// landed zone are plain pointers, so releasing them here would drop a reference the map never
// took.
KVRegionMap::~KVRegionMap() {
    engine::releaseRetained(shipSprite);
    engine::releaseRetained(currentRegion);
    engine::releaseRetained(currentQuadrant);
    engine::releaseRetained(pendingEvents);
    engine::releaseRetained(eventHistory);
    engine::releaseRetained(quadrantRumor);
    engine::releaseRetained(characterRanks);
    engine::releaseRetained(configRows);
    engine::releaseRetained(regionPlanets);
    engine::releaseRetained(regionGates);
    engine::releaseRetained(lookupDict);
    engine::releaseRetained(shipCombatLog);
    engine::releaseRetained(shipCombatLogStyles);
    engine::releaseRetained(crewCombatLog);
    engine::releaseRetained(crewCombatLogStyles);
    // Skeleton data points into its atlas: the data goes first.
    skeletonCache.clear();
    atlasCache.clear();
}

// Fails only when the dictionary cannot be made. The other tables stay unset until their setters
// are called, so the lookups below have to cope with null.
bool KVRegionMap::init() {
    CCDictionary* dict = CCDictionary::create();
    if (dict == nullptr) {
        return false;
    }
    setLookupDict(dict);
    return true;
}

// ---- Skeleton caches

spine::spAtlas* KVRegionMap::loadAtlas(const std::string& atlasPath) {
    // A failed load is not cached, so the next call for the same path tries the file again.
    auto cached = atlasCache.find(atlasPath);
    if (cached != atlasCache.end()) {
        return cached->second.get();
    }
    std::unique_ptr<spine::spAtlas> atlas = spine::SkeletonFiles::loadAtlas(atlasPath.c_str());
    if (atlas == nullptr) {
        return nullptr;
    }
    // The plain pointer is taken before the move, which leaves the local owner empty. The cache
    // owns the atlas from then on, and callers must not delete it.
    spine::spAtlas* loaded = atlas.get();
    atlasCache.emplace(atlasPath, std::move(atlas));
    return loaded;
}

// The data is cached by atlas path: two skeletons over one atlas share it.
spine::SkeletonAnimation* KVRegionMap::loadSkeleton(const std::string& jsonPath, const std::string& atlasPath) {
    // Because the atlas path is the key, jsonPath matters only on the first load over an atlas;
    // later calls reuse the data already read.
    auto cached = skeletonCache.find(atlasPath);
    if (cached == skeletonCache.end()) {
        spine::spAtlas* atlas = loadAtlas(atlasPath);
        if (atlas == nullptr) {
            return nullptr;
        }
        // The data is built over the cached atlas and points into it, so the atlas has to be
        // loaded first and must live at least as long.
        std::unique_ptr<spine::spSkeletonData> data =
            spine::SkeletonFiles::loadSkeletonData(jsonPath.c_str(), *atlas, 1.0f);
        if (data == nullptr) {
            return nullptr;
        }
        cached = skeletonCache.emplace(atlasPath, std::move(data)).first;
    }
    // Each call makes a new animation node over the shared data. The node gets a plain pointer
    // into the cache, so it must not be used after the map is gone.
    return spine::SkeletonAnimation::createWithData(cached->second.get());
}

// ---- Queued screens

void KVRegionMap::pushQueueScreen(KVMapActionType type, int param1) {
    // Starts from an entry whose arguments are all -1, then sets four of them. The crew list, for
    // example, is queued with param1, param2, param5 and param6 at 0, param3 and param4 still at
    // -1, and normal priority.
    KVPendingMapAction action = KVPendingMapAction::make(type);
    action.param1 = param1;
    action.param2 = 0;
    action.param5 = 0;
    action.param6 = 0;
    queueMapAction(action);
}

void KVRegionMap::queueGalacticMap() {
    pushQueueScreen(KVMapActionType::OpenGalacticMap, 0);
}
// Needs a current quadrant, whose id is read now and not when the action runs; queueRankList does
// the same.
void KVRegionMap::queueWorldList() {
    pushQueueScreen(KVMapActionType::OpenWorldList, currentQuadrant->getId());
}
void KVRegionMap::queueRankList() {
    pushQueueScreen(KVMapActionType::OpenRankList, currentQuadrant->getId());
}
void KVRegionMap::queueCrewList() {
    pushQueueScreen(KVMapActionType::OpenCrewList, 0);
}

// Without a ship sprite nothing is queued. Unlike the screens above, this entry leaves every
// argument but the ship id at -1.
void KVRegionMap::queueStatusScreen() {
    if (shipSprite == nullptr) {
        return;
    }
    KVPendingMapAction action = KVPendingMapAction::make(KVMapActionType::OpenStatus);
    action.param1 = shipSprite->getShip()->getId();
    queueMapAction(action);
}

void KVRegionMap::emptyHook() {}

// Only stores a copy, so changing the caller's record afterwards has no effect. The type is not
// checked here; an unknown code is dropped when it is popped.
void KVRegionMap::queueMapAction(const KVPendingMapAction& action) {
    actionQueue.push(action);
}

void KVRegionMap::hideNamesUnder(const engine::CCRect&, float) {}

// An empty queue alone is not idle: the action last taken out may still be running, and actionBusy
// stands for that.
bool KVRegionMap::isActionQueueIdle() {
    return actionBusy == 0 && actionQueue.empty();
}

// ---- Accessors

int KVRegionMap::getEventSerial() {
    return eventSerial;
}
void KVRegionMap::setEventSerial(int serial) {
    eventSerial = serial;
}
CCDictionary* KVRegionMap::getLookupDict() {
    return lookupDict;
}
// The table is released with the map, so its setter must hold it too.
void KVRegionMap::setLookupDict(CCDictionary* dict) {
    // Table setters of this kind take a reference on the new object and give up the old one, so an
    // autoreleased object may be passed in.
    engine::replaceRetained(lookupDict, dict);
}
engine::CCTMXObjectGroup* KVRegionMap::getGateObjects() {
    return gateObjects;
}
// Stored without a reference, as are the gate layer, the world objects and the world layer.
// Whoever owns the tile map must keep it alive while these pointers are in use.
void KVRegionMap::setGateObjects(engine::CCTMXObjectGroup* group) {
    gateObjects = group;
}
engine::CCTMXLayer* KVRegionMap::getGateLayer() {
    return gateLayer;
}
void KVRegionMap::setGateLayer(engine::CCTMXLayer* layer) {
    gateLayer = layer;
}
engine::CCTMXObjectGroup* KVRegionMap::getWorldObjects() {
    return worldObjects;
}
void KVRegionMap::setWorldObjects(engine::CCTMXObjectGroup* group) {
    worldObjects = group;
}
engine::CCTMXLayer* KVRegionMap::getWorldLayer() {
    return worldLayer;
}
void KVRegionMap::setWorldLayer(engine::CCTMXLayer* layer) {
    worldLayer = layer;
}
bool KVRegionMap::isMapScrolling() {
    return mapScrolling;
}
void KVRegionMap::setMapScrolling(bool scrolling) {
    mapScrolling = scrolling;
}
KVMapShipSprite* KVRegionMap::getShipSprite() {
    return shipSprite;
}
void KVRegionMap::setShipSprite(KVMapShipSprite* sprite) {
    engine::replaceRetained(shipSprite, sprite);
}
KVERegionModel* KVRegionMap::getCurrentRegion() {
    return currentRegion;
}
void KVRegionMap::setCurrentRegion(KVERegionModel* region) {
    engine::replaceRetained(currentRegion, region);
}
KVEMapQuadrantModel* KVRegionMap::getCurrentQuadrant() {
    return currentQuadrant;
}
void KVRegionMap::setCurrentQuadrant(KVEMapQuadrantModel* quadrant) {
    engine::replaceRetained(currentQuadrant, quadrant);
}
CCArray* KVRegionMap::getPendingEvents() {
    return pendingEvents;
}
void KVRegionMap::setPendingEvents(CCArray* events) {
    engine::replaceRetained(pendingEvents, events);
}
CCArray* KVRegionMap::getEventHistory() {
    return eventHistory;
}
void KVRegionMap::setEventHistory(CCArray* events) {
    engine::replaceRetained(eventHistory, events);
}
KVERumorQuadrantModel* KVRegionMap::getQuadrantRumor() {
    return quadrantRumor;
}
void KVRegionMap::setQuadrantRumor(KVERumorQuadrantModel* rumor) {
    engine::replaceRetained(quadrantRumor, rumor);
}
CCDictionary* KVRegionMap::getCharacterRanks() {
    return characterRanks;
}
void KVRegionMap::setCharacterRanks(CCDictionary* ranks) {
    engine::replaceRetained(characterRanks, ranks);
}
CCDictionary* KVRegionMap::getConfigRows() {
    return configRows;
}
void KVRegionMap::setConfigRows(CCDictionary* rows) {
    engine::replaceRetained(configRows, rows);
}
CCDictionary* KVRegionMap::getRegionPlanets() {
    return regionPlanets;
}
void KVRegionMap::setRegionPlanets(CCDictionary* planets) {
    engine::replaceRetained(regionPlanets, planets);
}
CCDictionary* KVRegionMap::getRegionGates() {
    return regionGates;
}
void KVRegionMap::setRegionGates(CCDictionary* gates) {
    engine::replaceRetained(regionGates, gates);
}
bool KVRegionMap::isMusicMuted() {
    return musicMuted;
}
void KVRegionMap::setMusicMuted(bool muted) {
    musicMuted = muted;
}
bool KVRegionMap::isSfxMuted() {
    return sfxMuted;
}
void KVRegionMap::setSfxMuted(bool muted) {
    sfxMuted = muted;
}
bool KVRegionMap::getScreenFlag() {
    return screenFlag;
}
void KVRegionMap::setScreenFlag(bool flag) {
    screenFlag = flag;
}
bool KVRegionMap::isOrbitOpen() {
    return orbitOpen;
}
void KVRegionMap::setOrbitOpen(bool open) {
    orbitOpen = open;
}
int KVRegionMap::getWorldFactionId() {
    return worldFactionId;
}
void KVRegionMap::setWorldFactionId(int factionId) {
    worldFactionId = factionId;
}
int KVRegionMap::getLastWorldId() {
    return lastWorldId;
}
void KVRegionMap::setLastWorldId(int worldId) {
    lastWorldId = worldId;
}
int KVRegionMap::getLandedZoneId() {
    return landedZoneId;
}
void KVRegionMap::setLandedZoneId(int zoneId) {
    landedZoneId = zoneId;
}
int KVRegionMap::getCurrentWorldId() {
    return currentWorldId;
}
void KVRegionMap::setCurrentWorldId(int worldId) {
    currentWorldId = worldId;
}
KVEMapZoneModel* KVRegionMap::getLandedZone() {
    return landedZone;
}
// Not retained, and getLocalFactionId reads through it, so set it to null before the zone goes
// away. Null also means that no zone decides the local faction.
void KVRegionMap::setLandedZone(KVEMapZoneModel* zone) {
    landedZone = zone;
}
bool KVRegionMap::isMapSpeedDouble() {
    return mapSpeedDouble;
}
void KVRegionMap::setMapSpeedDouble(bool on) {
    mapSpeedDouble = on;
}
bool KVRegionMap::isTouchScreen() {
    return touchScreen;
}
void KVRegionMap::setTouchScreen(bool on) {
    touchScreen = on;
}
bool KVRegionMap::isCardSpeedDouble() {
    return cardSpeedDouble;
}
void KVRegionMap::setCardSpeedDouble(bool on) {
    cardSpeedDouble = on;
}
bool KVRegionMap::isCrewCombatFast() {
    return crewCombatFast;
}
void KVRegionMap::setCrewCombatFast(bool on) {
    crewCombatFast = on;
}
bool KVRegionMap::isShipCombatFast() {
    return shipCombatFast;
}
void KVRegionMap::setShipCombatFast(bool on) {
    shipCombatFast = on;
}
bool KVRegionMap::isTapOnlyWaypoint() {
    return tapOnlyWaypoint;
}
void KVRegionMap::setTapOnlyWaypoint(bool on) {
    tapOnlyWaypoint = on;
}
int KVRegionMap::getVoyageSteps() {
    return voyageSteps;
}
void KVRegionMap::setVoyageSteps(int steps) {
    voyageSteps = steps;
}
int KVRegionMap::getLastEncounterTurn() {
    return lastEncounterTurn;
}
void KVRegionMap::setLastEncounterTurn(int turn) {
    lastEncounterTurn = turn;
}
int KVRegionMap::getLastMutinyTurn() {
    return lastMutinyTurn;
}
void KVRegionMap::setLastMutinyTurn(int turn) {
    lastMutinyTurn = turn;
}
bool KVRegionMap::isStatusOpen() {
    return statusOpen;
}
void KVRegionMap::setStatusOpen(bool open) {
    statusOpen = open;
}
bool KVRegionMap::isWorldListOpen() {
    return worldListOpen;
}
void KVRegionMap::setWorldListOpen(bool open) {
    worldListOpen = open;
}
bool KVRegionMap::isGalacticMapOpen() {
    return galacticMapOpen;
}
void KVRegionMap::setGalacticMapOpen(bool open) {
    galacticMapOpen = open;
}
bool KVRegionMap::isRumorEncounter() {
    return rumorEncounter;
}
void KVRegionMap::setRumorEncounter(bool on) {
    rumorEncounter = on;
}
CCArray* KVRegionMap::getShipCombatLog() {
    return shipCombatLog;
}
void KVRegionMap::setShipCombatLog(CCArray* lines) {
    engine::replaceRetained(shipCombatLog, lines);
}
CCArray* KVRegionMap::getShipCombatLogStyles() {
    return shipCombatLogStyles;
}
void KVRegionMap::setShipCombatLogStyles(CCArray* styles) {
    engine::replaceRetained(shipCombatLogStyles, styles);
}
CCArray* KVRegionMap::getCrewCombatLog() {
    return crewCombatLog;
}
void KVRegionMap::setCrewCombatLog(CCArray* lines) {
    engine::replaceRetained(crewCombatLog, lines);
}
CCArray* KVRegionMap::getCrewCombatLogStyles() {
    return crewCombatLogStyles;
}
void KVRegionMap::setCrewCombatLogStyles(CCArray* styles) {
    engine::replaceRetained(crewCombatLogStyles, styles);
}

// ---- Small operations of the loaded state

KVECharacterRankModel* KVRegionMap::getCharacterRank(int factionId) {
    // The fresh record carries just the faction id and is not put into characterRanks, so changes
    // made to it are lost to later lookups.
    if (factionId == kXenoFactionA || factionId == kXenoFactionB) {
        KVECharacterRankModel* xeno = KVECharacterRankModel::create();
        xeno->setFactionId(factionId);
        return xeno;
    }
    if (factionId != 0 && characterRanks != nullptr) {
        if (auto* rank = dynamic_cast<KVECharacterRankModel*>(characterRanks->objectForIntKey(factionId))) {
            return rank;
        }
    }
    // Faction 0, a missing table and a missing row all end here with a blank record, so callers
    // need not expect null for an unknown faction.
    return KVECharacterRankModel::create();
}

// A missing table, a missing row and a stored 0 all read as 0, so a caller cannot tell them apart.
int KVRegionMap::getConfigValue(int configId) {
    auto* row = configRows != nullptr ? dynamic_cast<KVEConfigModel*>(configRows->objectForIntKey(configId)) : nullptr;
    return row != nullptr ? row->getValue() : 0;
}

// Id -1 marks a rumor record with no row behind it; it counts as no rumor and gives type 0, just
// as null does.
int KVRegionMap::getQuadrantRumorType() {
    return quadrantRumor != nullptr && quadrantRumor->getId() != -1 ? quadrantRumor->getRumorType() : 0;
}

// The most specific place wins: the landed zone, then the world, then the quadrant. With a zone of
// faction 3 on a world of faction 5 the answer is 3.
int KVRegionMap::getLocalFactionId() {
    if (landedZone != nullptr) {
        return landedZone->getFactionId();
    }
    // Only -1 means that no world faction is set; a 0 is returned as it stands and the quadrant is
    // not asked.
    if (worldFactionId != -1) {
        return worldFactionId;
    }
    return currentQuadrant != nullptr ? currentQuadrant->getFactionId() : -1;
}

std::string KVRegionMap::shortcutName(int optionId) const {
    auto found = hotkeyNames.find(optionId);
    return found != hotkeyNames.end() ? found->second : std::string();
}

// Gives 0 for a key with no command. The lookup uses find because indexing would add an entry,
// which a const method cannot do.
int KVRegionMap::shortcutOption(int keyCode) const {
    auto found = hotkeyCommands.find(keyCode);
    return found != hotkeyCommands.end() ? found->second : 0;
}

// Picks at random among the ranks with id up to 9 and reputation below -30; a reputation of
// exactly -30 does not qualify. The temporary array is built afresh on each call, so a change of
// reputation counts at once.
KVECharacterRankModel* KVRegionMap::pickHostileFactionRank() {
    CCArray* hostile = CCArray::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(characterRanks, element) {
        auto* rank = static_cast<KVECharacterRankModel*>(element->getObject());
        if (rank->getRep() < -30 && rank->getId() <= 9) {
            hostile->addObject(rank);
        }
    }
    if (hostile->count() > 0) {
        auto* pick = static_cast<KVECharacterRankModel*>(hostile->randomObject());
        return pick != nullptr ? pick : KVECharacterRankModel::create();
    }
    // With no hostile faction, any drawn faction will do, whatever its reputation. This path can
    // return null when the table or the drawn row is missing, so callers must test the result.
    const int factionId = randomFrom1(9);
    return characterRanks != nullptr ? static_cast<KVECharacterRankModel*>(characterRanks->objectForIntKey(factionId))
                                     : nullptr;
}

// Runs the full check with null as its first argument, for callers that have nothing to pass
// there.
bool KVRegionMap::checkCrewTraits(int code, int favourable) {
    return checkCrewTraits(nullptr, code, favourable);
}

// ---- Tiles of the region map

bool KVRegionMap::isTileWithinMap(const CCPoint& tile, bool) {
    // The five tile tests share one bounds check in containsTile, and the bool of the longer forms
    // is ignored. A change to the bounds belongs there, so that all of them keep agreeing.
    return containsTile(tile);
}
bool KVRegionMap::isTileOnMap(const CCPoint& tile, bool) {
    return containsTile(tile);
}
bool KVRegionMap::isTileInsideMap(const CCPoint& tile) {
    return containsTile(tile);
}
bool KVRegionMap::isTileWithinMap(const CCPoint& tile) {
    return containsTile(tile);
}
bool KVRegionMap::isTileOnMap(const CCPoint& tile) {
    return containsTile(tile);
}

CCPointArray* KVRegionMap::neighbourTiles(const CCPoint& tile) {
    // Only the four straight neighbours count, in a fixed order: for tile (5, 5) they are (5, 6),
    // (5, 4), (6, 5) and (4, 5).
    const std::vector<CCPoint> around = {CCPoint(tile.x, tile.y + 1), CCPoint(tile.x, tile.y - 1),
                                         CCPoint(tile.x + 1, tile.y), CCPoint(tile.x - 1, tile.y)};
    if (std::all_of(around.begin(), around.end(), [&](const CCPoint& next) { return isTileOnMap(next); })) {
        return mapPointArrayOf(around, 4);
    }
    // At an edge: search outward until four tiles on the map are found.
    std::vector<CCPoint> found;
    // The search begins with the tile itself, so near an edge the result can contain it, which the
    // direct answer above does not. If the open list runs out first, fewer than four tiles come
    // back.
    std::vector<CCPoint> open = {tile};
    while (found.size() < 4 && !open.empty()) {
        const CCPoint current = open.front();
        open.erase(open.begin());
        if (isTileOnMap(current)) {
            found.push_back(current);
        }
        CCPointArray* next = walkableNeighbours(current, 2);
        for (unsigned int i = 0; i < next->count(); ++i) {
            const CCPoint candidate = next->getControlPointAtIndex(i);
            // Skipping tiles already found or already waiting keeps the result free of duplicates.
            if (listHoldsTile(found, candidate) || listHoldsTile(open, candidate)) {
                continue;
            }
            // New tiles go in just before the last waiting one, so the first tile added stays at
            // the back. Adding A, B and C to an empty list gives B, C, A, and B is looked at next.
            open.insert(open.empty() ? open.begin() : open.end() - 1, candidate);
        }
    }
    return mapPointArrayOf(found, 4);
}

CCPointArray* KVRegionMap::worldTilesAround(const CCPoint& tile) {
    // The order is the order of the result: the tile itself, its four straight neighbours, then
    // the diagonals. Taking the first entry therefore prefers the closest world tile.
    static const int kAround[9][2] = {{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    CCPointArray* tiles = CCPointArray::create(9);
    for (const auto& offset : kAround) {
        const CCPoint candidate(tile.x + offset[0], tile.y + offset[1]);
        // The bounds test must come before tileGIDAt, which expects a position inside the layer. A
        // GID of 0 is an empty cell, and without a world layer the result is an empty array.
        if (isTileWithinMap(candidate) && worldLayer != nullptr && worldLayer->tileGIDAt(candidate) != 0) {
            tiles->addControlPoint(candidate);
        }
    }
    return tiles;
}

// ---- Loader hooks the scene refines

void KVRegionMap::onShipSetupComplete(spine::SkeletonAnimation* skeleton) {
    // Puts an engine effect on up to two bones of the ship's skeleton. Positions are read once, so
    // the bones must have their world transforms by the time this is called.
    const char* const kEngineEffect = "peffs/peff_engine_blue.plist";
    spine::spBone* first = skeleton->findBone("Engine");
    spine::spBone* second = skeleton->findBone("Engine 2");
    const struct {
        spine::spBone* bone;
        int tag;
    } engines[] = {{first, 9000}, {second, 9001}};
    for (const auto& place : engines) {
        // A missing bone is skipped. The second bone is also skipped when it sits exactly at the
        // origin, while the first gets its effect even there.
        if (place.bone == nullptr || (place.tag == 9001 && place.bone->worldX == 0 && place.bone->worldY == 0)) {
            continue;
        }
        engine::CCParticleSystemQuad* effect = createParticle(kEngineEffect, 0.3f);
        if (effect == nullptr) {
            continue;
        }
        effect->setAnchorPoint(CCPoint(0, 1));
        effect->setPosition(CCPoint(place.bone->worldX, place.bone->worldY));
        // The order of -1 draws the flame behind the skeleton, and the tags 9000 and 9001 let each
        // effect be found again as a child.
        skeleton->addChild(effect, -1, place.tag);
    }
}

void KVRegionMap::setShipOpsDieSize(int) {}
void KVRegionMap::forgetMovementMarker() {}

// ---- Handing waiting fights to the router

bool KVRegionMap::combatAwaitsHandOver() {
    // Not a pure query: through fightToHandOver it can also clear the remembered fight once no
    // fights are left.
    return fightToHandOver(kNewestPendingCombat) > 0;
}

// Gives the id of the fight that may be handed over now, or 0. A positive combatId must still have
// a waiting row; any other value selects the highest waiting id.
int KVRegionMap::fightToHandOver(int combatId) {
    const int fight = combatId > 0 ? waitingFight(combatId) : getGameDb()->readGameCombatPendingMaxId();
    if (fight <= 0) {
        // The memory is cleared only when no fight waits at all. If just the requested row is
        // missing while others remain, the last handed fight stays blocked.
        if (getGameDb()->countGameCombatPending() <= 0) {
            // A later fight may take a freed id again.
            handedCombatId = -1;
        }
        return 0;
    }
    // If fight 7 was handed over last and still waits, it yields 0, so asking repeatedly does not
    // open it again. A newer fight 8 differs from 7 and passes.
    return fight != handedCombatId ? fight : 0;
}

// Keeps a given id only while its row still waits. For example, 4 stays 4 while row 4 exists and
// becomes kNewestPendingCombat once it is gone.
int KVRegionMap::heldOrNewestFight(int combatId) {
    return combatId > 0 && waitingFight(combatId) > 0 ? combatId : kNewestPendingCombat;
}

// Comparing the ids rejects a blank record as well as null, so a positive result proves that the
// row was found.
int KVRegionMap::waitingFight(int combatId) {
    KVEGameCombatPendingModel* row = getGameDb()->readGameCombatPending(combatId);
    return row != nullptr && row->getId() == combatId ? combatId : 0;
}

// Returns false without opening anything when no fight is due; otherwise the answer is the
// router's own.
bool KVRegionMap::handOverPendingCombat(engine::CCNode* caller, int combatId) {
    const int fight = fightToHandOver(combatId);
    if (fight <= 0) {
        return false;
    }
    // Remembered before the router opens, so a check made while it is opening already finds this
    // fight taken.
    handedCombatId = fight;
    // The router gets a concrete id only if the caller named one; otherwise it receives the newest
    // marker and picks the row itself.
    return openCombatRouter(caller, combatId > 0 ? fight : kNewestPendingCombat);
}
