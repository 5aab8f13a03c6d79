// The operations screen on a launched captain's game: the dealt hand is
// stored and comes back after the game is quit and continued, it expires,
// two operations keep two hands, and a refused continue leaves the screen
// ready for another try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"

namespace {

class OrbitOpsScreenTest : public OrbitOpsStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr)); }

    // The operations screen of that type pushed in a scene of its own over
    // the orbit's, as the orbit opens it; null when it was not built.
    KVWorldOrbitOps* pushOps(int opType) {
        KVWorldOrbitOps* ops = KVWorldOrbitOps::create(world.get(), map.get(), opType, -1);
        if (ops == nullptr) {
            return nullptr;
        }
        engine::CCScene* opsScene = engine::CCScene::create();
        opsScene->addChildKeepZ(ops);
        engine::CCDirector::sharedDirector()->pushScene(opsScene);
        advance(1.0f);
        return ops;
    }
};

// The operations screen sends the player back to the orbit while a fight
// waits, for the orbit to hand it to the router; a fight the router
// already came back with unshown keeps the operation open instead, or the
// two would send the player to and fro. A newer fight sends him back.
TEST_F(OrbitOpsScreenTest, AFightTheRouterLeftWaitingKeepsTheOperationOpen) {
    KVScreens::install(KVScreenId::CombatRouter, [](const KVScreenArgs&) -> engine::CCNode* { return nullptr; });
    changeSave("DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    EXPECT_FALSE(map->handOverPendingCombat(nullptr)) << "the orbit's hand-over, which the router left";
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* orbitScene = director->getRunningScene();
    KVWorldOrbitOps* ops = pushOps(1);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(director->getRunningScene(), ops->getParent()) << "the operation stays open";
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    changeSave("INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    ops->checkPendingCombatOnEnter();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), orbitScene) << "a newer fight is the orbit's to hand over";
    KVScreens::uninstall(KVScreenId::CombatRouter);
}

// Once the fight this screen handed to the router is over, its Start Fight
// would open nothing: the screen leaves for the orbit, which opens the
// operation again with a new hand.
TEST_F(OrbitOpsScreenTest, AfterItsFightTheOperationLeavesForTheOrbitRatherThanOfferTheFightAgain) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* orbitScene = director->getRunningScene();
    KVWorldOrbitOps* ops = pushOps(1);
    ASSERT_NE(ops, nullptr);
    changeSave("DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    ops->setPendingCombatId(saved("SELECT MAX(_id) FROM GameCombatPending;"));
    // As Start Fight leaves it when the router takes the fight.
    ops->setProceeding(true);
    world->setResumeOpType(ops->getOpType());
    director->pushScene(engine::CCScene::create());
    advance(1.0f);
    changeSave("DELETE FROM GameCombatPending;");
    director->popScene();
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), orbitScene) << "the fought fight's screen stays with its Start Fight";
    EXPECT_EQ(world->getResumeOpType(), 1) << "the orbit opens the operation again";
}

// Start Fight and a switch to another operation hand the router the fight
// this screen's card wrote, by its row, though a newer fight waits.
TEST_F(OrbitOpsScreenTest, ItsFightIsHandedToTheRouterByItsRow) {
    for (const bool switching : {false, true}) {
        KVWorldOrbitOps* ops = pushOps(1);
        ASSERT_NE(ops, nullptr);
        changeSave(
            "DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
        const int fight = saved("SELECT MAX(_id) FROM GameCombatPending;");
        ops->setPendingCombatId(fight);
        changeSave("INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
        EXPECT_EQ(map->fightToHandOver(fight + 100), 0) << "a fight no row holds is not handed over";
        map->routedFights.clear();
        if (switching) {
            ops->switchToBlockade(nullptr);
        } else {
            ops->proceed(nullptr);
        }
        EXPECT_EQ(map->routedFights, std::vector<int>{fight}) << (switching ? "switching" : "Start Fight");
        engine::CCDirector::sharedDirector()->popScene();
        advance(1.0f);
    }
}

TEST_F(OrbitOpsScreenTest, AStoredHandComesBackAfterTheGameIsQuitAndContinued) {
    KVWorldOrbitOps* ops = openOps(1);
    ASSERT_NE(ops, nullptr);
    const std::vector<int> dealt = shownCodes(ops);
    ASSERT_EQ(dealt.size(), 5u);
    const int planetId = world->getPlanet()->getId();
    const std::string stored = "SELECT COUNT(*) FROM GameOrbitalPending WHERE planetId = " + std::to_string(planetId) +
                               " AND pendingType = 1;";
    EXPECT_EQ(saved(stored), 1) << "the hand is committed when it is dealt";
    const int expires = saved("SELECT turnExpires FROM GameOrbitalPending;");
    const int turn = map->getGameData()->getTurn();
    EXPECT_GE(expires, turn + 400);
    EXPECT_LT(expires, turn + 700);
    closeOps(ops);

    continueGame();
    KVWorldOrbitOps* again = openOps(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shownCodes(again), dealt);
    EXPECT_EQ(saved(stored), 1) << "restoring deals nothing new";
}

TEST_F(OrbitOpsScreenTest, AHandExpiresAfterItsTurnAndTwoOperationsKeepTwoHands) {
    KVWorldOrbitOps* patrol = openOps(1);
    ASSERT_NE(patrol, nullptr);
    const int firstId = patrol->getPendingHand()->getId();
    closeOps(patrol);
    KVWorldOrbitOps* piracy = openOps(3);
    ASSERT_NE(piracy, nullptr);
    EXPECT_NE(piracy->getPendingHand()->getId(), firstId);
    closeOps(piracy);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameOrbitalPending;"), 2);

    // Still restored on its last turn, replaced the turn after.
    const int turn = map->getGameData()->getTurn();
    changeSave("UPDATE GameOrbitalPending SET turnExpires = " + std::to_string(turn) + " WHERE pendingType = 1;");
    KVWorldOrbitOps* lastTurn = openOps(1);
    ASSERT_NE(lastTurn, nullptr);
    EXPECT_EQ(lastTurn->getPendingHand()->getId(), firstId);
    closeOps(lastTurn);
    changeSave("UPDATE GameOrbitalPending SET turnExpires = " + std::to_string(turn - 1) + " WHERE pendingType = 1;");
    KVWorldOrbitOps* renewed = openOps(1);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed->getPendingHand()->getId(), firstId);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;"), 1);
}

// A refused continue keeps the result panel's button: the screen must not
// stay marked as busy, or the button could never be used again.
TEST_F(OrbitOpsScreenTest, ARefusedContinueLeavesTheScreenReadyForAnotherTry) {
    KVWorldOrbitOps* ops = openOps(1);
    ASSERT_NE(ops, nullptr);
    KVMapShipSprite* ship = map->getShipSprite();
    ship->setCrewLowSpirit(static_cast<int>(ship->getCrew()->count()));
    engine::CCScene* before = engine::CCDirector::sharedDirector()->getRunningScene();
    ops->proceed(nullptr);
    frames(2);
    EXPECT_FALSE(ops->isProceeding());
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), before);
}

// A continue with the crew to spare puts the operation's next hand in this
// screen's place, over the same world.
TEST_F(OrbitOpsScreenTest, AContinueDealsTheNextHandInThisOnesPlace) {
    KVScreens::install(KVScreenId::OrbitOpsInPlace, KVWorldOrbitOps::makeInPlace, KVScreens::Show::ReplaceWithFade);
    KVWorldOrbitOps* ops = openOps(3);
    ASSERT_NE(ops, nullptr);
    KVWorldOrbitDelegate* orbit = ops->getOrbitDelegate();
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int scenes = director->getSceneStackCount();
    ops->proceed(nullptr);
    advance(1.0f);
    auto* next = findDescendant<KVWorldOrbitOps>(director->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, ops);
    EXPECT_EQ(next->getOpType(), 3);
    EXPECT_EQ(next->getOrbitDelegate(), orbit);
    EXPECT_EQ(director->getSceneStackCount(), scenes) << "the next hand takes this one's place";
    KVScreens::uninstall(KVScreenId::OrbitOpsInPlace);
}

}  // namespace
