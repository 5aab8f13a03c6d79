// The question before a voyage that leaves the ship too little fuel to reach
// a world that sells it fuel (or runs its tanks dry on the way): the map
// asks, and the ship sets off only on the player's yes.
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEShipEngineModel.h"
#include "rules/FuelReach.h"

using engine::CCPoint;

namespace {

constexpr int kLowFuelDialog = 6071;
constexpr int kWildernessZoneType = 9;  // a wilderness sells nothing

// The cast drops any fraction, so a tile at 12.0, 7.0 becomes the whole pair 12, 7 that the reach
// rules take.
FuelReachTile reachTile(const CCPoint& tile) {
    return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

}  // namespace

// One zone is enough: it must offer fuel, its rumor row counted in, and the captain's rank with
// that zone's own faction must allow the sale. A planet with no zones gives false.
bool KVRegionMapScene::sellsFuelToCaptain(KVEMapPlanetModel* planet) {
    engine::CCArray* zones = getGameDb()->readMapZonesByPlanet(planet->getId());
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() == kWildernessZoneType) {
            continue;
        }
        KVERumorZoneModel* rumor = getGameDb()->readRumorZone(zone->getId());
        if (zone->offersRefuel(*rumor) &&
            KVECharacterRankModel::allowsRefuel(*getCharacterRank(zone->getFactionId()))) {
            return true;
        }
    }
    return false;
}

// An empty string means there is nothing to ask, which is also the answer when there is no ship or
// no engine to judge by.
std::string KVRegionMapScene::fuelWarningFor(const CCPoint& tile) {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr || ship->getEngine() == nullptr) {
        return "";
    }
    std::vector<FuelReachTile> refuelWorlds;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(getRegionPlanets(), element) {
        auto* planet = dynamic_cast<KVEMapPlanetModel*>(element->getObject());
        // The tile is the one markWorld writes into the planet when the marks are refreshed; -1
        // only fills in for a null planet, which the next test drops.
        const CCPoint at(static_cast<float>(planet != nullptr ? planet->getTileX() : -1),
                         static_cast<float>(planet != nullptr ? planet->getTileY() : -1));
        // The database is read last, only for planets whose tile lies on this map.
        if (planet != nullptr && containsTile(at) && sellsFuelToCaptain(planet)) {
            refuelWorlds.push_back(reachTile(at));
        }
    }
    const FuelReach reach(ship->getEngine()->getMapFuelCost());
    return reach.warning(ship->getShip()->getFuel(), reachTile(shipTile()), reachTile(tile), refuelWorlds);
}

// True means the question is open and the voyage waits for onDialogResult; false leaves
// pendingVoyageTile as it was.
bool KVRegionMapScene::askBeforeVoyage(const CCPoint& tile) {
    const std::string warning = fuelWarningFor(tile);
    if (warning.empty()) {
        return false;
    }
    pendingVoyageTile = tile;
    showDialog(kLowFuelDialog, "btn_yes", "btn_no", "", "Low Fuel", warning, "", hud);
    return true;
}

// keyReleased tests this to hold back the map's shortcuts.
bool KVRegionMapScene::isAskingBeforeVoyage() {
    return getDialogId() == kLowFuelDialog;
}

// Any result but yes leaves the ship where it is; the stored tile stays until the next question
// overwrites it.
void KVRegionMapScene::onDialogResult(int dialogId, int result) {
    if (dialogId != kLowFuelDialog || result != kKVEDialogYes) {
        return;
    }
    moveShip(pendingVoyageTile);
    showWaypointMarker(tileToPosition(pendingVoyageTile));
}
