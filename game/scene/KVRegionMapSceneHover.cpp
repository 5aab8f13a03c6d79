// The region map's hover: a finger that rests on a world or a gate for a
// moment opens the box that tells the star system with its zones, or the
// gate and the jump through it; lifting the finger closes it. On a desktop
// the mouse pointer resting on a world or gate opens it at once, and it
// stays while the pointer stays there. While the box is open the HUD's
// event list steps aside.
#include <cmath>

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCSequence.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTouch.h"
#include "game/hud/KVHudEventList.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "ui/hovers/KVHoverMap.h"

using engine::CCPoint;

namespace {

constexpr float kHoverRestSeconds = 0.35f;

// A rumor row read from the save, or null when there is none.
template <class Rumor>
Rumor* presentRumor(Rumor* rumor) {
    return rumor != nullptr && rumor->getId() != -1 ? rumor : nullptr;
}

}  // namespace

// ---- Touches

void KVRegionMapScene::hoverTouchBegan(engine::CCTouch* touch) {
    const CCPoint g = touch->getLocation();
    const CCPoint m = getTileMap()->convertToNodeSpace(g);
    const CCPoint tile = positionToTile(m);
    const bool onWorldOrGate =
        !hoverBlockedAt(touch) && containsTile(tile) && (worldIdAt(tile) != 0 || gateIdAt(tile) != 0);
    if (touch->isHover()) {
        // The pointer's box follows the pointer from tile to tile.
        const bool sameTile = hoverFromPointer && tile.x == hoverTile.x && tile.y == hoverTile.y;
        if (onWorldOrGate && sameTile) {
            return;
        }
        if (!onWorldOrGate || !showTileHover(tile, g)) {
            if (hoverFromPointer) {
                hideMapHover();
            }
            return;
        }
        hoverFromPointer = true;
        hoverTile = tile;
        return;
    }
    if (hoverFromPointer) {
        hideMapHover();  // a press takes over from the pointer
    }
    if (!onWorldOrGate || hoverPending) {
        return;
    }
    hoverTile = tile;
    hoverWindowPoint = g;
    hoverPending = true;
    engine::CCAction* wait = engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kHoverRestSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::showPendingHover)));
    wait->setTag(kRegionHoverActionTag);
    runAction(wait);
}

// No hover over the HUD, while a HUD panel is open or while the map is busy.
// The travel button's area is a place in the window, so it is the touch's
// place in the window that is tested against it (a place of the map would
// take the hovers from the worlds and gates along the map's top edge).
bool KVRegionMapScene::hoverBlockedAt(engine::CCTouch* touch) {
    const CCPoint g = touch->getLocation();
    if (hud != nullptr && hud->isOverlayOpen()) {
        return true;
    }
    for (const engine::CCRect& area : hudRects) {
        if (area.containsPoint(g)) {
            return true;
        }
    }
    return !isActionQueueIdle();
}

void KVRegionMapScene::showPendingHover() {
    hoverPending = false;
    if (showTileHover(hoverTile, hoverWindowPoint)) {
        hoverFromPointer = false;
    }
}

void KVRegionMapScene::cancelPendingHover() {
    stopActionByTag(kRegionHoverActionTag);
    hoverPending = false;
}

// ---- Showing and hiding

bool KVRegionMapScene::showTileHover(const CCPoint& tile, const CCPoint& windowPoint) {
    if (hoverMap == nullptr || !containsTile(tile)) {
        return false;
    }
    const CCPoint ship = shipTile();
    const float distance = std::sqrt((tile.x - ship.x) * (tile.x - ship.x) + (tile.y - ship.y) * (tile.y - ship.y));
    const int worldId = worldIdAt(tile);
    const int gateId = gateIdAt(tile);
    const bool filled =
        worldId != 0 ? fillWorldHover(worldId, distance) : gateId != 0 && fillGateHover(gateId, distance);
    if (!filled) {
        return false;
    }
    hoverMap->setScale(1.0f / getScale());
    hoverMap->placeAtWindowPoint(convertToNodeSpace(windowPoint), windowPoint);
    hoverMap->setVisible(true);
    if (hud != nullptr && hud->getEventList() != nullptr) {
        hud->getEventList()->setVisible(false);
    }
    hoverShown = true;
    hoverPending = false;
    return true;
}

void KVRegionMapScene::hideMapHover() {
    if (hoverMap != nullptr) {
        hoverMap->setVisible(false);
    }
    if (hud != nullptr && hud->getEventList() != nullptr) {
        hud->getEventList()->setVisible(true);
    }
    hoverShown = false;
    hoverFromPointer = false;
}

// The star system of the world with its one or two zones, each with its
// contacts, mission steps, bookmark, standing and rumor.
bool KVRegionMapScene::fillWorldHover(int worldId, float distance) {
    auto* planet = static_cast<KVEMapPlanetModel*>(getRegionPlanets()->objectForIntKey(worldId));
    if (planet == nullptr || planet->getId() == -1) {
        return false;
    }
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planet->getId());
    if (zones == nullptr || zones->count() == 0) {
        return false;
    }
    KVEMapZoneModel* sides[2] = {nullptr, nullptr};
    KVERumorZoneModel* rumors[2] = {nullptr, nullptr};
    for (unsigned int i = 0; i < zones->count() && i < 2; ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        zone->setKnownContactCount(gameDb->countGameContactsKnownByZone(zone->getId()));
        zone->setKnownMissionStepCount(gameDb->countGameMissionStepsByZone(zone->getId()));
        const int bookmark = gameDb->readGameZoneBookmark(zone->getId())->getBookmarkTypeId();
        zone->setBookmarkTypeId(bookmark > 0 ? bookmark : 0);
        sides[i] = zone;
        rumors[i] = presentRumor(gameDb->readRumorZone(zone->getId()));
    }
    hoverMap->showSystem(planet, sides[0], sides[1], static_cast<int>(distance),
                         gameDb->countGameKnownPlanet(planet->getId()), getCharacterRank(sides[0]->getFactionId()),
                         sides[1] != nullptr ? getCharacterRank(sides[1]->getFactionId()) : nullptr, gameDb,
                         getQuadrantRumor(), presentRumor(gameDb->readRumorPlanet(planet->getId())), rumors[0],
                         rumors[1]);
    return true;
}

// The gate and the quadrant on its other side.
bool KVRegionMapScene::fillGateHover(int gateId, float distance) {
    auto* gate = static_cast<KVEMapGateModel*>(getRegionGates()->objectForIntKey(gateId));
    if (gate == nullptr) {
        return false;
    }
    const int here = getCurrentQuadrant()->getId();
    int there = -1;
    if (gate->getQuadrant1_id() == here) {
        there = gate->getQuadrant2_id();
    } else if (gate->getQuadrant2_id() == here) {
        there = gate->getQuadrant1_id();
    }
    KVEMapQuadrantModel* destination = getGameDb()->readMapQuadrant(there);
    if (destination->getId() == -1) {
        return false;
    }
    hoverMap->showGate(this, gate, destination, static_cast<int>(distance));
    return true;
}
