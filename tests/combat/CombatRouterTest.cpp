// The combat router: the screen each pending row's type and state call for,
// rows served newest first, a fight's own row served again (its result
// included) before a row written meanwhile, rows that cannot be served
// removed instead of holding the router, a fight whose screen is not built
// yet left waiting without an empty screen, and the router's leaving once no
// row is left.
#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVFightScreens.h"
#include "game/map/KVScreens.h"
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

    // A stand-in for a screen the router opens through the registry: it
    // notes the row id in the screen's arguments and the row the router
    // serves with it.
    struct OpenedFor {
        int argsId = -1;
        int servedRow = -1;
        float fadeSeconds = -1;
    };
    void installStandIn(KVScreenId id, OpenedFor& opened) {
        KVScreens::install(id, [&opened](const KVScreenArgs& args) -> engine::CCNode* {
            auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
            opened.argsId = args.id;
            opened.fadeSeconds = args.fadeSeconds;
            opened.servedRow = delegate != nullptr && delegate->getCombatPending() != nullptr
                                   ? delegate->getCombatPending()->getId()
                                   : -1;
            return engine::CCLayer::create();
        });
    }
    void TearDown() override {
        KVScreens::uninstallAll();
        CombatStage::TearDown();
    }

    // The screen on top leaves as a fight's screens leave, back to the router.
    void leaveTopScreen() {
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.6f);
    }
    // The fight on top ends as its screen ends it: its row (the one the
    // router serves) takes the state, and the screen goes back to the router.
    void endFightOnTop(KVCombatRouter* router, int state) {
        KVEGameCombatPendingModel* row = router->getCombatPending();
        row->setCombatState(state);
        map->getGameDb()->updateGameCombatPending(row);
        map->commitGame();
        leaveTopScreen();
    }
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

// The encounter and the fight come from the registry like every other
// screen of the router, made for the row served and fading in as the
// router's screens do.
TEST_F(CombatRouterTest, TheShipFightsScreensAreAskedOfTheRegistryForTheirRow) {
    OpenedFor preamble;
    OpenedFor fight;
    installStandIn(KVScreenId::ShipPreamble, preamble);
    installStandIn(KVScreenId::ShipCombat, fight);
    const int ship = addEnemyShip(2, true);
    const int met = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    EXPECT_EQ(preamble.argsId, met);
    EXPECT_EQ(preamble.servedRow, met);
    EXPECT_EQ(preamble.fadeSeconds, 0.08f);
    endFightOnTop(router, 0);
    EXPECT_EQ(fight.argsId, met) << "the fight goes on for the row met";
    EXPECT_EQ(fight.servedRow, met);
    EXPECT_EQ(fight.fadeSeconds, 0.08f);
}

TEST_F(CombatRouterTest, TheNewestRowIsServedFirst) {
    const int ship = addEnemyShip(2, true);
    addPending(1, 0, ship, 5, 0);
    const int newer = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    EXPECT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(router->getCombatId(), newer);
}

// A fight started while another waits (a story block's written since, or
// one a save kept) is served first when the router is opened for its row;
// the fight screen is made for that row alone.
TEST_F(CombatRouterTest, ARouterOpenedForARowServesItBeforeANewerOne) {
    OpenedFor preamble;
    installStandIn(KVScreenId::ShipPreamble, preamble);
    const int ship = addEnemyShip(2, true);
    const int started = addPending(1, -1, ship, 5, 0);
    const int newer = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter(started);
    EXPECT_EQ(router->getCombatId(), started);
    EXPECT_EQ(preamble.argsId, started);
    EXPECT_EQ(preamble.servedRow, started);
    EXPECT_EQ(pendingColumn(newer, "combatState"), -1) << "the newer fight waits";
}

// The fight screens' makers take the router's delegate only for the row it
// serves: an opener naming no row, or another row, gets no screen.
TEST_F(CombatRouterTest, AFightScreenIsMadeOnlyForTheRowTheRouterServes) {
    OpenedFor preamble;
    installStandIn(KVScreenId::ShipPreamble, preamble);
    const int ship = addEnemyShip(2, true);
    const int served = addPending(1, -1, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    ASSERT_EQ(router->getCombatId(), served);
    KVScreenArgs args;
    args.regionMap = map.get();
    args.caller = router;
    const struct {
        int id;
        bool made;
    } cases[] = {{served, true}, {served + 1, false}, {-1, false}};
    for (const auto& c : cases) {
        args.id = c.id;
        EXPECT_EQ(KVFightScreens::routerServing(args) != nullptr, c.made) << "row " << c.id;
    }
}

// A fight written while another is fought (a story block's, say) waits: the
// fought fight's result opens for its own row, and the newer fight comes up
// once that result has removed its row.
TEST_F(CombatRouterTest, AFightsResultOpensForItsOwnRowBeforeANewerFight) {
    OpenedFor victory;
    installStandIn(KVScreenId::ShipVictory, victory);
    const int ship = addEnemyShip(2, true);
    const int fought = addPending(1, 0, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    ASSERT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr);
    const int newer = addPending(1, -1, ship, 5, 0);
    endFightOnTop(router, 2);
    EXPECT_EQ(victory.argsId, fought) << "the result screen is opened for the row fought";
    EXPECT_EQ(victory.servedRow, fought) << "and writes to it";
    EXPECT_EQ(pendingColumn(fought, "combatState"), 2);
    EXPECT_EQ(pendingColumn(newer, "combatState"), -1) << "the newer fight waits";
    // The result screen removes its row as it departs.
    changeSave(rowFormat("DELETE FROM GameCombatPending WHERE _id = %d;", fought));
    leaveTopScreen();
    EXPECT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(router->getCombatId(), newer);
}

// A boarding's row, handed over by the ship fight, is fought before the
// ship fight goes on, even with a newer row written meanwhile; then the ship
// fight's own row comes back.
TEST_F(CombatRouterTest, ARowAFightHandsOverIsServedBeforeItsOwn) {
    OpenedFor selection;
    installStandIn(KVScreenId::CrewSelect, selection);
    const int ship = addEnemyShip(2, true);
    const int fought = addPending(1, 0, ship, 5, 0);
    KVCombatRouter* router = pushRouter();
    ASSERT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr);
    const int boarding = addPending(2, 0, ship, 0, 0);
    const int newer = addPending(1, -1, ship, 5, 0);
    router->serveNext(boarding);
    leaveTopScreen();
    EXPECT_EQ(selection.argsId, boarding);
    EXPECT_EQ(selection.servedRow, boarding);
    changeSave(rowFormat("DELETE FROM GameCombatPending WHERE _id = %d;", boarding));
    leaveTopScreen();
    EXPECT_NE(dynamic_cast<KVCombatShip*>(topScreen()), nullptr) << "the ship fight goes on";
    EXPECT_EQ(router->getCombatId(), fought);
    EXPECT_EQ(pendingColumn(newer, "combatState"), -1);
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
