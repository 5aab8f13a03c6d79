/*
 * Stages a crew fight in the running save and finds its screen once it is open. The pending row
 * goes in first because both parties' rows carry its id; startCrewFight then pushes a router that
 * is given only the map, not the row.
 */
#include "tests/support/fight/CrewFightSetup.h"

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/CrewFightRows.h"

bool writeCrewFight(KVRegionMap* map, int ours, int enemies) {
    KWGGameDb* gameDb = map->getGameDb();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setCombatState(0);
    pending->setCombatShipId(0);
    pending->setAiType(1);
    pending->setCombatFactionId(2);
    const int pendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    const int shipId = map->getShipSprite()->getShip()->getId();
    // Stops before the commit, so no fighter is written for a missing pending row.
    if (pendingId <= 0) {
        return false;
    }
    // Committed first, as the rows written by changeRunningSave refer to the pending row just
    // inserted.
    map->commitGame();
    changeRunningSave(map, crewfight::ourFightersSql(pendingId, shipId, ours) +
                               crewfight::enemyFightersSql(pendingId, shipId, enemies));
    return true;
}

bool startCrewFight(KVRegionMap* map, int ours, int enemies) {
    if (!writeCrewFight(map, ours, enemies)) {
        return false;
    }
    engine::CCDirector::sharedDirector()->pushScene(KVCombatRouter::createScene(nullptr, map));
    return true;
}

KVCombatCrew* runningCrewFight() {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    // A running transition counts as no fight yet, even if the crew screen is already fading in.
    if (scene == nullptr || dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr) {
        return nullptr;
    }
    const std::vector<KVCombatCrew*> screens = childrenOf<KVCombatCrew>(scene);
    return screens.empty() ? nullptr : screens.front();
}
