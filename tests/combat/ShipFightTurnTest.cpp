// The ship combat screen's turn cycle on a launched captain's game: a turn
// given no orders runs through both sides' orders and the combat round to
// the next turn, and a fight ends once: a second end check or a second
// ending action after the first changes nothing.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"

namespace {

class ShipFightTurnTest : public ShipFightStage {
protected:
    // A hostile enemy stays in the fight rather than withdraw.
    void SetUp() override {
        hostility = -3;
        ShipFightStage::SetUp();
    }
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
    bool processed = false;
    for (unsigned int i = 0; i < log->count(); ++i) {
        processed = processed || std::string(static_cast<engine::CCString*>(log->objectAtIndex(i))->getCString()) ==
                                     "== Processing Orders for Turn 1 ==";
    }
    EXPECT_TRUE(processed);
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
