/*
 * Builds the saved rows and live objects that combat tests run on: a launched game with a twin of
 * the player's ship as the enemy, pending fight rows, and a router or a single ship fight to play
 * them. The game is opened first, since everything else works through its map and its save. A test
 * then adds the ship, then the pending row that names it, and last pushes the router or builds the
 * fight, which both start from that row. Teardown goes the other way, the fight before the game
 * under it.
 */
#include "CombatStage.h"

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

namespace {

// Piloting and ship operations of a crew trained at its stations.
constexpr int kFightingSkill = 10;

}  // namespace

// The four logs start as new empty arrays, so each test begins with no lines. The trained skills
// are set only on the ship sprite's job skills in memory; no row is written for them here.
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
    map->getShipSprite()->getShipJobSkills()->setSkPilot(kFightingSkill);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(kFightingSkill);
}

// The twin takes our ship's type and starts at full hull even when ours is damaged, as both hull
// values come from our maximum.
int CombatStage::addEnemyShip(int factionId, bool withCrew) {
    KVEGameShipModel* own = map->getShipSprite()->getShip();
    KVEGameShipModel* ship = KVEGameShipModel::create();
    ship->setDisplayName("Grey Talon");
    ship->setShipTypeId(own->getShipTypeId());
    ship->setShipPlayerId(1);
    ship->setFactionId(factionId);
    ship->setHull(own->getHullMax());
    ship->setHullMax(own->getHullMax());
    // The insert comes before the copies below because they need the new id as their gameShipId.
    const int id = map->getGameDb()->insertGameShip(ship);
    // Our ship's compartments, fitted out the same.
    changeSave(
        rowFormat("CREATE TEMP TABLE Fit AS SELECT * FROM ShipDeckCompartment WHERE gameShipId = %d;"
                  "UPDATE Fit SET _id = _id + (SELECT MAX(_id) FROM ShipDeckCompartment), gameShipId = %d;"
                  "INSERT INTO ShipDeckCompartment SELECT * FROM Fit; DROP TABLE Fit;",
                  own->getId(), id));
    // Both shifts are read once, before any row is inserted, so crew and jobs move by the same
    // amounts and stay linked. With highest ids 30 and 50, character 4 with job 9 becomes
    // character 34 with job 59, and that job points at 34.
    if (withCrew) {
        // Our crew's rows, copied aboard the enemy under new ids.
        changeSave(
            rowFormat("CREATE TEMP TABLE Shift AS SELECT MAX(_id) AS crew, "
                      "(SELECT MAX(_id) FROM GameJob) AS job FROM GameCharacter;"
                      "CREATE TEMP TABLE Twin AS SELECT * FROM GameCharacter WHERE gameShipId = %d;"
                      "CREATE TEMP TABLE Jobs AS SELECT * FROM GameJob WHERE gameCharacterId IN "
                      "(SELECT _id FROM Twin);"
                      "UPDATE Twin SET _id = _id + (SELECT crew FROM Shift), gameShipId = %d, factionId = %d;"
                      "UPDATE Twin SET displayName = 'Ilse Varro', skPilot = %d, skShipOps = %d "
                      "WHERE crewTypeId = 1;"
                      "UPDATE Jobs SET _id = _id + (SELECT job FROM Shift), "
                      "gameCharacterId = gameCharacterId + (SELECT crew FROM Shift);"
                      "INSERT INTO GameCharacter SELECT * FROM Twin; INSERT INTO GameJob SELECT * FROM Jobs;"
                      "DROP TABLE Twin; DROP TABLE Jobs; DROP TABLE Shift;",
                      own->getId(), id, factionId, kFightingSkill, kFightingSkill));
    }
    return id;
}

// The row is committed before its id is returned, so reads of the committed save find it at once.
int CombatStage::addPending(int type, int state, int shipId, int aiType, int hostility) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(type);
    pending->setCombatState(state);
    pending->setCombatShipId(shipId);
    pending->setCombatRange(5);
    pending->setAiType(aiType);
    pending->setHostilityIndex(hostility);
    const int id = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
    map->commitGame();
    return id;
}

void CombatStage::TearDown() {
    KVFightScreens::uninstall();
    LaunchedGameStage<CombatRegionMap>::TearDown();
}

// The router is taken as its scene's first child and is not retained here. With no row to serve it
// may already have left when this returns.
KVCombatRouter* CombatStage::pushRouter() {
    engine::CCScene* routerScene = KVCombatRouter::createScene(nullptr, map.get());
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

// The column name goes into the SQL as written. The router tests expect -99 for a removed row,
// which keeps it apart from the state -1 of an unresolved encounter.
int CombatStage::pendingColumn(int pendingId, const std::string& column) {
    return committed(rowFormat("SELECT %s FROM GameCombatPending WHERE _id = %d;", column.c_str(), pendingId));
}

void ShipFightStage::SetUp() {
    ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr, trainedCrew));
}

// The fight was built on the map and the delegate, so it is cleaned up and released while both
// still exist.
void ShipFightStage::TearDown() {
    if (fight != nullptr) {
        fight->cleanup();
        fight->release();
    }
    CombatStage::TearDown();
}

// A negative enemyHull leaves the twin at full hull, while 0 is written as given. The hull and
// prepareEnemy's changes come before the fight is built, so it starts from them.
KVCombatShip* ShipFightStage::buildFight(int enemyHull) {
    enemyShipId = addEnemyShip(2, true);
    if (enemyHull >= 0) {
        changeSave(rowFormat("UPDATE GameShip SET hull = %d WHERE _id = %d;", enemyHull, enemyShipId));
    }
    prepareEnemy(enemyShipId);
    return buildFightAgainst(enemyShipId);
}

KVCombatShip* ShipFightStage::buildFightAgainst(int shipId) {
    enemyShipId = shipId;
    pendingId = addPending(1, 0, enemyShipId, aiType, hostility);
    // The row is read back by its id, so the delegate holds it as stored; it is set before the
    // fight is created with that delegate.
    delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pendingId));
    delegate.setCombatId(pendingId);
    fight = KVCombatShip::create(&delegate, map.get());
    if (fight != nullptr) {
        // This reference keeps the fight alive outside any scene until TearDown releases it.
        fight->retain();
    }
    return fight;
}

// The action of the wanted type has already been dispatched when this returns true. It returns
// false once the queue runs dry or 200 actions have run, a limit that stops a fight that keeps
// queuing more.
bool ShipFightStage::runUntil(int type) {
    KVShipCombatAction action;
    for (int step = 0; step < 200 && fight->getQueues().popAction(action); ++step) {
        fight->dispatchAction(action);
        if (action.type == type) {
            return true;
        }
    }
    return false;
}
