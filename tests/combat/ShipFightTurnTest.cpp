// The ship combat screen's turn cycle on a launched captain's game: a turn
// given no orders runs through both sides' orders and the combat round to
// the next turn, and a fight ends once: a second end check or a second
// ending action after the first changes nothing.
#include <string>

#include <gtest/gtest.h>

#include "CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"

namespace {

class ShipFightTurnTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr)); }
    // The director cleans up a screen it pops; this one was never shown.
    void TearDown() override {
        if (fight != nullptr) {
            fight->cleanup();
            fight->release();
        }
        CombatStage::TearDown();
    }

    // The fight of a new pending row, built off the stage so that only the
    // test pops its actions.
    KVCombatShip* buildFight(int enemyHull) {
        const int ship = addEnemyShip(2, true);
        if (enemyHull >= 0) {
            changeSave(rowFormat("UPDATE GameShip SET hull = %d WHERE _id = %d;", enemyHull, ship));
        }
        pendingId = addPending(1, 0, ship, 1, -1);
        delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pendingId));
        delegate.setCombatId(pendingId);
        fight = KVCombatShip::create(&delegate, map.get());
        if (fight != nullptr) {
            fight->retain();
        }
        return fight;
    }
    // Pops and runs actions until one of the type has run; false when the
    // queues ran dry first.
    bool runUntil(int type) {
        KVShipCombatAction action;
        for (int step = 0; step < 50 && fight->getQueues().popAction(action); ++step) {
            fight->dispatchAction(action);
            if (action.type == type) {
                return true;
            }
        }
        return false;
    }

    KVCombatDelegate delegate;
    KVCombatShip* fight = nullptr;  // retained; null before buildFight
    int pendingId = -1;
};

TEST_F(ShipFightTurnTest, ATurnWithoutOrdersRunsToTheNextTurn) {
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    fight->commenceTurn();
    ASSERT_TRUE(runUntil(KVShipActionRoundUpkeep));
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    EXPECT_EQ(pendingColumn(pendingId, "combatTurn"), 1);
    EXPECT_EQ(pendingColumn(pendingId, "combatState"), 0);
    engine::CCArray* log = map->getShipCombatLog();
    ASSERT_GE(log->count(), 1u);
    EXPECT_EQ(std::string(static_cast<engine::CCString*>(log->lastObject())->getCString()),
              "== Processing Orders for Turn 1 ==");
}

TEST_F(ShipFightTurnTest, AFightEndsOnce) {
    ASSERT_NE(buildFight(0), nullptr);
    // The wrecked enemy ends the fight at the build: Victory, no turn start.
    EXPECT_EQ(fight->getQueues().size(KVShipCombatQueues::Main), 1);
    EXPECT_TRUE(fight->checkCombatEnd());
    EXPECT_EQ(fight->getQueues().size(KVShipCombatQueues::Main), 1);
    KVShipCombatAction victory;
    ASSERT_TRUE(fight->getQueues().popAction(victory));
    EXPECT_EQ(victory.type, KVShipActionVictory);
    EXPECT_EQ(victory.value2, 1);
    fight->dispatchAction(victory);
    fight->dispatchAction(victory);
    KVShipCombatAction defeat = KVShipCombatAction::make(KVShipActionDefeat, 0);
    defeat.value2 = 3;
    fight->dispatchAction(defeat);
    EXPECT_EQ(pendingColumn(pendingId, "combatState"), 2);
    EXPECT_EQ(pendingColumn(pendingId, "resAltTypeId"), 1);
    EXPECT_EQ(fight->getQueues().size(KVShipCombatQueues::Main), 1);  // one result screen
}

}  // namespace
