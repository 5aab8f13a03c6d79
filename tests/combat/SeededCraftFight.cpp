/*
 * Builds each side of the craft fight as save rows and reduces an action to its craft type. Crew
 * ids are read back from the save, then a crew entry gets a flight plan and a craft to go with it.
 */
#include "SeededCraftFight.h"

#include "game/combat/KVFightCraft.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"

namespace {

constexpr int kDogfightPlan = 471;
constexpr int kBombingPlan = 458;
constexpr int kBoardingPlan = 670;

}  // namespace

int craftTypeOf(const KVShipCombatAction& action) {
    KVFightCraft* craft = action.craft != nullptr ? action.craft : action.targetCraft;
    return craft != nullptr ? craft->getSmallCraft()->getCraftTypeId() : 0;
}

void prepareCraftFightEnemy(const SaveChange& changeSave, const SaveQuery& committed, int shipId) {
    // Doubled before the ids are read, so the list below comes from the enlarged crew.
    doubleShipCrew(changeSave, shipId);
    const std::vector<std::pair<int, int>> crew = shipCrewIds(committed, shipId);
    giveFightTalent(changeSave, crew[0].first, kDogfightPlan, 1);
    addFightCraft(changeSave, shipId, kInterdictor, crew[0].second, false, 0, 0);
}

void prepareCraftFightOurs(KVRegionMap* map, const SaveChange& changeSave, const SaveQuery& committed) {
    const int ourShip = map->getShipSprite()->getShip()->getId();
    const std::vector<std::pair<int, int>> crew = shipCrewIds(committed, ourShip);
    // Entry 0 goes with the bomber and entry 1 with the shuttle, so our ship needs at least two
    // crew entries.
    giveFightTalent(changeSave, crew[0].first, kBombingPlan, 1);
    giveFightTalent(changeSave, crew[1].first, kBoardingPlan, 1);
    addFightCraft(changeSave, ourShip, kBomber, crew[0].second, false, 0, 0);
    addFightCraft(changeSave, ourShip, kShuttle, crew[1].second, false, 0, 0);
    // Last, since it has to find the craft rows written above.
    readOurCraft(map);
}
