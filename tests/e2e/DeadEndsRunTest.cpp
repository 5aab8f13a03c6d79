// No dead ends, on the real game: every path that starts a fight, a mission
// step, a game over or a screen that is not in the game yet leaves the
// player in control. A new captain's game runs on the real region map scene
// in this process, with no combat router, mission run or game-over screen
// installed (as in the game today): each path must end with touches on, the
// map free, a toast saying what could not happen and any pending fight kept
// for when the router exists.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "game/blackmarket/KVBlackMarketSponsor.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/market/KVZoneExchangeScreen.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/scene/KVGameLoadScreens.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "platform/ToastView.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/KVLayer.h"

namespace {

constexpr int kDeadEndsCaptainId = 1;
constexpr int kDeadEndsDeadStatus = 5;
constexpr int kDeadEndsSmugglerType = 3;

// The main menu a game that ends leaves for, standing in for the app's (the
// stage installs none): a screen that takes touches.
engine::CCNode* makeMainMenuStandIn() {
    engine::CCLayer* menu = engine::CCLayer::create();
    menu->setTouchEnabled(true);
    return menu;
}

class DeadEndsRun : public LaunchedStageRun {
public:
    // The stage's clock, for a check that expects the stage to fail.
    void passSeconds(float seconds) { advance(seconds); }

protected:
    DeadEndsRun() : LaunchedStageRun("deadends-") {}

    void SetUp() override {
        LaunchedStageRun::SetUp();
        KVScreens::uninstallAll();
        // The screens the runs pass through to what they check: a world's
        // orbit and a contact's black market.
        KVScreens::install(KVScreenId::Orbit, KVWorldOrbit::make);
        KVScreens::install(KVScreenId::BlackMarket, KVZoneMarketOps::makeAccess);
        previousMainMenu = KVLayer::getMainMenuFactory();
        KVLayer::setMainMenuFactory(&makeMainMenuStandIn);
    }
    void TearDown() override {
        KVLayer::setMainMenuFactory(previousMainMenu);
        LaunchedStageRun::TearDown();
    }
    KVLayer::MainMenuFactory previousMainMenu = nullptr;

    // A pending fight of the kind, as the encounter, the riot or a card writes it.
    void writePendingCombat(KVRegionMapScene* map, int combatType) {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatType(combatType);
        pending->setCombatShipId(map->getShipSprite()->getShip()->getId());
        map->getGameDb()->insertGameCombatPending(pending);
    }
    // A toast of the game's screens (KVLayer) or of the registry on the scene.
    static bool hasToast(engine::CCNode* node) {
        return node != nullptr && (node->getChildByTag(kKVToastTag) != nullptr ||
                                   node->getChildByTag(platform::ToastView::kToastTag) != nullptr);
    }
    // The map lets its touches and queue go: the player can act.
    void expectPlayerInControl(KVRegionMapScene* map) {
        EXPECT_TRUE(touchesDispatched());
        EXPECT_EQ(map->getActionBusy(), 0);
    }
    // Enters orbit of the start world as the map's queue does; the orbit.
    KVWorldOrbit* enterStartOrbit(KVRegionMapScene* map) {
        KWGGameDb* gameDb = map->getGameDb();
        KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
        orbit.param1 = gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus())->getWorldId();
        map->queueMapAction(orbit);
        advance(2.5f);
        return runningScreen<KVWorldOrbit>();
    }

    TemporaryHome home{"deadends"};
};

// A space encounter (travel events 16 to 22 and 25 to 29) turns touches off
// and holds the map; its banner plays, then the router is asked for.
TEST_F(DeadEndsRun, AnEncounterEndsWithThePlayerInControl) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    director->getTouchDispatcher()->setDispatchEvents(false);
    KVPendingMapAction encounter = KVPendingMapAction::make(KVMapActionType::SpaceEncounter);
    encounter.param1 = 3;
    encounter.param2 = map->getCurrentQuadrant()->getFactionId();
    encounter.param3 = -5;
    map->queueMapAction(encounter);
    advance(6.0f);
    expectPlayerInControl(map);
    EXPECT_TRUE(map->isActionQueueIdle());
    keepScreenshot("encounter");
}

// A mutiny turns touches off, holds the map and writes a pending fight.
TEST_F(DeadEndsRun, AMutinyEndsWithThePlayerInControlAndTheFightKept) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    director->getTouchDispatcher()->setDispatchEvents(false);
    map->setActionBusy(2);
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 42;
    map->queueMapAction(banner);
    map->queueMapAction(KVPendingMapAction::make(KVMapActionType::StartMutinyCombat));
    advance(3.5f);
    expectPlayerInControl(map);
    EXPECT_TRUE(hasToast(map));
    EXPECT_EQ(map->getGameDb()->countGameCombatPending(), 1) << "the mutiny waits for the router";
    keepScreenshot("mutiny");
}

// A pending fight at the hub: civil unrest after a lost Tactics draw (a
// crew fight) and the black market's fight cards 12, 14 and 19 (Start
// Fight), each a row the hub finds when it shows.
struct HubFightCase {
    const char* name;
    int combatType;
};

class DeadEndsHubRun : public DeadEndsRun, public ::testing::WithParamInterface<HubFightCase> {};

TEST_P(DeadEndsHubRun, APendingFightAtTheHubLeavesTheHubPlayable) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    writePendingCombat(map, GetParam().combatType);
    KVZone* hub = landAtTown(map);
    ASSERT_NE(hub, nullptr);
    advance(1.0f);
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(hasToast(hub));
    EXPECT_EQ(map->getGameDb()->countGameCombatPending(), 1) << "the fight waits for the router";
    // The hub still answers: Escape leaves it for the map.
    engine::CCScene* hubScene = director->getRunningScene();
    backKey();
    advance(1.0f);
    EXPECT_NE(director->getRunningScene(), hubScene);
}

INSTANTIATE_TEST_SUITE_P(Fights, DeadEndsHubRun,
                         ::testing::Values(HubFightCase{"CivilUnrest", 2}, HubFightCase{"BlackMarketFight", 1}),
                         [](const ::testing::TestParamInfo<HubFightCase>& info) { return info.param.name; });

// Any orbital fight card writes a pending fight; every later entry to the
// orbit asks for the router.
TEST_F(DeadEndsRun, AnOrbitWithAPendingFightStaysPlayable) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    writePendingCombat(map, 1);
    KVWorldOrbit* orbit = enterStartOrbit(map);
    ASSERT_NE(orbit, nullptr);
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(hasToast(orbit));
    EXPECT_EQ(map->getGameDb()->countGameCombatPending(), 1);
    keepScreenshot("orbit-fight");
}

// A Mission Success card whose step is gone from the save: Proceed says so
// and the screen stays usable for another try.
TEST_F(DeadEndsRun, AnOrbitalMissionSuccessForAStepThatIsGoneSaysSo) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVWorldOrbit* orbit = enterStartOrbit(map);
    ASSERT_NE(orbit, nullptr);
    KVWorldOrbitOps* ops = KVWorldOrbitOps::create(orbit, map, 1, -1);
    ASSERT_NE(ops, nullptr);
    engine::CCScene* opsScene = engine::CCScene::create();
    opsScene->addChildKeepZ(ops);
    director->pushScene(opsScene);
    advance(1.0f);
    ops->setCompletedStepId(7);
    ops->proceed(nullptr);
    advance(0.5f);
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(hasToast(ops));
    EXPECT_FALSE(ops->isProceeding()) << "Proceed stays for another try";
}

// Closing the exchange a won black-market hand opens, then Back at the hub.
TEST_F(DeadEndsRun, TheWonBlackMarketClosedThenBackLeavesTheHubSound) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    const int faction = map->getGameDb()->readMapZone(zoneId)->getFactionId();
    const int smuggler = map->createContact(kDeadEndsSmugglerType, faction, zoneId, "Ossa Varn", 0);
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    engine::CCScene* hubScene = director->getRunningScene();
    hub->pushBlackMarketAccess(smuggler);
    advance(1.5f);
    auto* market = runningScreen<KVZoneMarketOps>();
    ASSERT_NE(market, nullptr);
    // The hand is won: the sponsor holds the level for the exchange.
    market->getContactDetails()->onChildAction(KVBlackMarketSponsor::kAccessLevelAction, 3);
    backKey();
    advance(1.5f);
    ASSERT_EQ(director->getRunningScene(), hubScene);
    auto* exchange = findDescendant<KVZoneExchangeScreen>(hub);
    ASSERT_NE(exchange, nullptr) << "the won market's exchange opens over the hub";
    exchange->close(nullptr);
    advance(0.5f);
    backKey();
    advance(1.0f);
    EXPECT_EQ(findDescendant<KVZoneExchangeScreen>(hub), nullptr);
    EXPECT_TRUE(touchesDispatched());
}

// A dead captain continued: the map, shown again, ends the game; the
// loading scene of such a captain does not stay at 100%.
TEST_F(DeadEndsRun, ADeadCaptainsMapEndsTheGame) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCScene* mapScene = director->getRunningScene();
    // The captain's own row dies; the core row keeps its code.
    map->getGameDb()->updateCharacterStatus(kDeadEndsCaptainId, kDeadEndsDeadStatus);
    map->getShipSprite()->getCaptain()->setStatus(kDeadEndsDeadStatus);
    engine::CCScene* over = engine::CCScene::create();
    director->pushScene(over);
    advance(0.5f);
    director->popScene();
    advance(6.0f);
    EXPECT_NE(director->getRunningScene(), mapScene) << "the ended game leaves the map";
    EXPECT_TRUE(touchesDispatched());
}

TEST_F(DeadEndsRun, ADeadCaptainsLoadingSceneLeadsOn) {
    // The loading scene opens as the app installs it; its game-over screen
    // is not there.
    KVGameLoadScreens::install();
    ASSERT_TRUE(KVLoadingSceneRegionMap::open(gameId, 1));
    advance(1.0f);
    ASSERT_NE(runningScreen<KVLoadingSceneRegionMap>(), nullptr);
    advance(8.0f);
    EXPECT_EQ(runningScreen<KVLoadingSceneRegionMap>(), nullptr) << "not left at 100%";
}

// The HUD's Factions button and its shortcut queue faction politics.
// The watchdog of the stage: touches left off over the map with nothing to
// bring them back fail the test, naming the screen.
DeadEndsRun* g_lockedRun = nullptr;

TEST_F(DeadEndsRun, InputLeftOffFailsTheStageNamingTheScreen) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    g_lockedRun = this;
    director->getTouchDispatcher()->setDispatchEvents(false);
    EXPECT_NONFATAL_FAILURE(g_lockedRun->passSeconds(11.0f), "KVRegionMapScene");
    EXPECT_TRUE(watchdog().hasTripped());
    director->getTouchDispatcher()->setDispatchEvents(true);
    g_lockedRun = nullptr;
}

// A lock that something ends in time is none: touches off for nine seconds.
TEST_F(DeadEndsRun, InputOffForLessThanTheLimitPassesTheWatchdog) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    director->getTouchDispatcher()->setDispatchEvents(false);
    advance(9.0f);
    director->getTouchDispatcher()->setDispatchEvents(true);
    advance(3.0f);
    EXPECT_FALSE(watchdog().hasTripped());
}

TEST_F(DeadEndsRun, FactionsSaysWhatCannotOpenYet) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->queueRankList();
    advance(1.0f);
    EXPECT_TRUE(hasToast(map));
    expectPlayerInControl(map);
}

}  // namespace
