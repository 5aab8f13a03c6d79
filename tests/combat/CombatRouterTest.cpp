// The combat router: the screen each pending row's type and state call for,
// rows served newest first, rows that cannot be served removed instead of
// holding the router, a fight whose screen is not built yet left waiting
// without an empty screen, and the router's leaving once no row is left.
#include <gtest/gtest.h>

#include "CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"

namespace {

struct RouteCase {
    int type;
    int state;
    int enemyShipType;
    int ourFighters;
    KVCombatRoute::Action action;
    KVCombatScreen screen;
    KVCombatMusic music;
};

class CombatRoutes : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(CombatRoutes, EachPendingKindGoesToItsScreen) {
    using R = KVCombatRoute;
    using S = KVCombatScreen;
    using M = KVCombatMusic;
    const RouteCase cases[] = {
        {1, -1, 4, 0, R::Open, S::ShipPreamble, M::Unchanged},
        {1, -1, 0, 0, R::Drop, S::None, M::Unchanged},
        {1, 0, 4, 0, R::Open, S::ShipCombat, M::Battle},
        {1, 1, 4, 0, R::Open, S::ShipDefeat, M::Map},
        {1, 4, 4, 0, R::Open, S::ShipDefeat, M::Map},
        {1, 2, 4, 0, R::Open, S::ShipVictory, M::Map},
        {1, 3, 4, 0, R::Open, S::ShipDraw, M::MapUnlessPlaying},
        {2, 0, 0, 2, R::Open, S::CrewCombat, M::Battle},
        {2, 0, 0, 0, R::Open, S::CrewSelect, M::Map},
        {2, 1, 0, 0, R::Open, S::CrewDefeat, M::Map},
        {2, 2, 0, 0, R::Open, S::CrewVictory, M::Map},
        {3, 0, 0, 0, R::Open, S::Mutiny, M::Unchanged},
        {3, 2, 0, 0, R::Drop, S::None, M::Unchanged},
        {1, 7, 4, 0, R::Unknown, S::None, M::Unchanged},
        {2, 3, 0, 0, R::Unknown, S::None, M::Unchanged},
        {3, 1, 0, 0, R::Unknown, S::None, M::Unchanged},
        {9, 0, 0, 0, R::Unknown, S::None, M::Unchanged},
    };
    for (const RouteCase& c : cases) {
        KVEGameCombatPendingModel* row = KVEGameCombatPendingModel::create();
        row->setCombatType(c.type);
        row->setCombatState(c.state);
        const KVCombatRoute route = KVCombatRouter::routeFor(*row, c.enemyShipType, c.ourFighters);
        EXPECT_EQ(route.action, c.action) << "type " << c.type << " state " << c.state;
        EXPECT_EQ(route.screen, c.screen) << "type " << c.type << " state " << c.state;
        EXPECT_EQ(route.music, c.music) << "type " << c.type << " state " << c.state;
    }
}

class CombatRouterTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr)); }

    int rowsLeft() { return committed("SELECT COUNT(*) FROM GameCombatPending;"); }
};

TEST_F(CombatRouterTest, AnUnresolvedEncounterOpensThePreamble) {
    const int ship = addEnemyShip(2, true);
    const int pending = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    EXPECT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(router->getCombatId(), pending);
    EXPECT_EQ(router->getCombatPending()->getId(), pending);
}

TEST_F(CombatRouterTest, AFightInProgressOpensTheShipCombatScreen) {
    const int ship = addEnemyShip(2, true);
    const int pending = addPending(1, 0, ship, 5, 0);
    pushRouter();
    EXPECT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr);
    EXPECT_EQ(pendingColumn(pending, "combatState"), 0);
}

TEST_F(CombatRouterTest, TheNewestRowIsServedFirst) {
    const int ship = addEnemyShip(2, true);
    addPending(1, 0, ship, 5, 0);
    const int newer = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    EXPECT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(router->getCombatId(), newer);
}

TEST_F(CombatRouterTest, ARowOfNoKnownKindIsRemovedAndTheNextServed) {
    const int ship = addEnemyShip(2, true);
    const int older = addPending(1, -1, ship, 5, 0);
    const int unknown = addPending(7, 0, ship, 5, 0);
    const int unlisted = addPending(1, 9, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    EXPECT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(router->getCombatId(), older);
    EXPECT_EQ(pendingColumn(unknown, "_id"), -99);
    EXPECT_EQ(pendingColumn(unlisted, "_id"), -99);
    EXPECT_EQ(rowsLeft(), 1);
}

TEST_F(CombatRouterTest, ARemovedRowTakesItsOwnEnemyShipAlong) {
    const int shared = addEnemyShip(2, true);
    const int own = addEnemyShip(2, true);
    addPending(1, -1, shared, 5, 0);
    addPending(1, 9, shared, 5, 0);
    addPending(7, 0, own, 5, 0);
    pushRouter();
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d;", own)), 0);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d;", shared)), 1)
        << "the fight below still needs it";
    EXPECT_EQ(rowsLeft(), 1);
}

TEST_F(CombatRouterTest, AnEncounterWhoseShipIsGoneIsDroppedWithIt) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    const int pending = addPending(1, -1, 987654, 5, 0);
    pushRouter();
    EXPECT_EQ(pendingColumn(pending, "_id"), -99);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

TEST_F(CombatRouterTest, AFightWithoutItsScreenWaitsAndTheRouterLeaves) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    const int pending = addPending(2, 1, -1, 0, 0);
    pushRouter();
    // Never an empty scene: the router stays with its note, then leaves.
    EXPECT_NE(dynamic_cast<KVCombatRouter*>(topScreen()), nullptr);
    advance(2.5f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
    EXPECT_EQ(pendingColumn(pending, "combatState"), 1);
}

TEST_F(CombatRouterTest, WithNoRowLeftTheLogsEmptyAndTheRouterLeaves) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    map->getShipCombatLog()->addObject(engine::CCString::create("== Processing Orders for Turn 1 =="));
    map->getCrewCombatLog()->addObject(engine::CCString::create("A blow"));
    pushRouter();
    EXPECT_EQ(map->getShipCombatLog()->count(), 0u);
    EXPECT_EQ(map->getCrewCombatLog()->count(), 0u);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

TEST_F(CombatRouterTest, TheBackKeyDoesNotLeaveTheRouter) {
    const int pending = addPending(2, 1, -1, 0, 0);
    KVCombatRouter* router = pushRouter();
    router->keyBackClicked();
    frames(2);
    EXPECT_EQ(topScreen(), router);
    EXPECT_EQ(pendingColumn(pending, "combatState"), 1);
}

}  // namespace
