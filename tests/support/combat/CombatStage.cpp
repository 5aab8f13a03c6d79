/*
 * Puts a launched game into a fight in one of two ways: a router scene pushed on the director, or
 * a KVCombatShip built off the stage from a pending row and driven by the test through its queues.
 * The ship fight reads rows that the FightRows helpers write first. Both ways use the map, so
 * openCombatGame has to run before the rest.
 */
#include "tests/support/combat/CombatStage.h"

#include "tests/support/combat/FightRows.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVFightScreens.h"
#include "game/combat/KVCombatShip.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"
#include "tests/support/fight/RunActions.h"

void CombatStage::openCombatGame(float width, float height, const char* deviceName, bool trainedCrew) {
    openGame(width, height, deviceName);
    KVFightScreens::install();
    map->setShipCombatLog(engine::CCArray::create());
    map->setShipCombatLogStyles(engine::CCArray::create());
    map->setCrewCombatLog(engine::CCArray::create());
    map->setCrewCombatLogStyles(engine::CCArray::create());
    if (!trainedCrew) {
        return;
    }
    trainShipCrew(map.get());
}

int CombatStage::addEnemyShip(int factionId, bool withCrew) {
    return addEnemyTwin(
        map.get(), [this](const std::string& sql) { changeSave(sql); }, factionId, withCrew);
}

int CombatStage::addPending(int type, int state, int shipId, int aiType, int hostility) {
    return addFightPending(map.get(), type, state, shipId, aiType, hostility);
}

void CombatStage::TearDown() {
    KVFightScreens::uninstall();
    LaunchedGameStage<CombatRegionMap>::TearDown();
}

KVCombatRouter* CombatStage::pushRouter(int combatId) {
    engine::CCScene* routerScene = KVCombatRouter::createScene(nullptr, map.get(), combatId);
    // The router is the scene's first child; the cast is unchecked, so createScene has to keep it
    // at index 0.
    auto* router = static_cast<KVCombatRouter*>(routerScene->getChildren()->objectAtIndex(0));
    engine::CCDirector::sharedDirector()->pushScene(routerScene);
    advance(0.6f);
    return router;
}

engine::CCNode* CombatStage::topScreen() {
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    if (running == nullptr || running->getChildren() == nullptr || running->getChildren()->count() == 0) {
        return nullptr;
    }
    return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
}

int CombatStage::pendingColumn(int pendingId, const std::string& column) {
    return committed(rowFormat("SELECT %s FROM GameCombatPending WHERE _id = %d;", column.c_str(), pendingId));
}

void ShipFightStage::SetUp() {
    ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr, trainedCrew));
}

void ShipFightStage::TearDown() {
    // A test that builds no fight leaves this null. The release pairs with the retain in
    // buildFightAgainst, and it comes before the base teardown because the fight was created on
    // the map.
    if (fight != nullptr) {
        fight->cleanup();
        fight->release();
    }
    CombatStage::TearDown();
}

KVCombatShip* ShipFightStage::buildFight(int enemyHull) {
    enemyShipId = addEnemyShip(2, true);
    // Zero counts as a hull to write; -1 leaves the full hull addEnemyTwin gave. This change and
    // prepareEnemy's come before the fight is created, so that it starts from the finished rows.
    if (enemyHull >= 0) {
        changeSave(rowFormat("UPDATE GameShip SET hull = %d WHERE _id = %d;", enemyHull, enemyShipId));
    }
    prepareEnemy(enemyShipId);
    return buildFightAgainst(enemyShipId);
}

KVCombatShip* ShipFightStage::buildFightAgainst(int shipId) {
    enemyShipId = shipId;
    pendingId = addPending(1, 0, enemyShipId, aiType, hostility);
    // The delegate gets the row as read back from the save, and its id, before the fight is
    // created with it.
    delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pendingId));
    delegate.setCombatId(pendingId);
    fight = KVCombatShip::create(&delegate, map.get());
    if (fight != nullptr) {
        // The retain keeps the fight alive past the autorelease pool, until TearDown.
        fight->retain();
    }
    return fight;
}

bool ShipFightStage::runUntil(int type) {
    return runActionsUntil<KVShipCombatAction>(type, [this](KVShipCombatAction& action) {
        if (!fight->getQueues().popAction(action)) {
            return false;
        }
        fight->dispatchAction(action);
        return true;
    });
}
