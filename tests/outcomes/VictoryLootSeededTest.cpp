// The seeded table of the loot screen's orders played on the screen: each
// case writes a won ship fight with both holds loaded, opens the loot screen
// through the victory's order, seeds the generator and gives the orders as
// the player would.
#include <string>

#include <gtest/gtest.h>

#include "SeededLootOrders.h"
#include "SeededVictoryOrders.h"
#include "VictoryCargoStage.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"

namespace {

// The fixture turns a table order into calls on the loot screen and reads the save's reputation
// back.
class VictoryLootSeededTest : public VictoryCargoStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1280, 800)); }

    // The dump call is the same for both holds and is given no side, so showHold must come first:
    // kDumpTheirs and kDumpOurs differ here by the shown hold alone.
    void give(KVCombatResolutionVictoryCargo* screen, const SeededLootOrder& order) {
        const bool theirs = order.step == kLootTheirs || order.step == kDumpTheirs || order.step == kClaimAll;
        screen->showHold(theirs ? KVCombatResolutionVictoryCargo::kEnemyHold
                                : KVCombatResolutionVictoryCargo::kOurHold);
        if (order.step == kClaimAll) {
            screen->claimAllCargo(nullptr);
        } else if (order.step == kDumpTheirs || order.step == kDumpOurs) {
            dump(screen, order.type, order.units);
        } else {
            move(screen, order.type, order.units);
        }
    }
    int reputation() {
        return reputationOverAll([this](const std::string& sql) { return committed(sql); });
    }
    int weightedReputation() {
        return reputationByFaction([this](const std::string& sql) { return committed(sql); });
    }
};

}  // namespace

TEST_F(VictoryLootSeededTest, TheOrdersLeaveTheTablesFigures) {
    for (const SeededLootOrders& c : seededLootOrders()) {
        SCOPED_TRACE(c.name);
        KVCombatResolutionVictoryCargo* screen = openLoot(c.ours, c.theirs, c.room, c.aiType, c.faction);
        ASSERT_NE(screen, nullptr);
        // Read after the loot screen is open, so what the opening itself gave stays out of the
        // differences.
        const int scoreBefore = lootedScore();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int countBefore = map->getShipSprite()->getCargoTotal();
        const unsigned int rowsBefore = victory->getReportRows()->count();
        // Seeded after the opening, so draws made while the screens open cannot shift the orders'
        // own.
        setRandomSeed(kSeededLootSeed);
        for (const SeededLootOrder& order : c.orders) {
            give(screen, order);
        }
        // One more draw from the same sequence: an order that draws one number more or fewer moves
        // this value even where the other figures agree.
        const int nextDraw = randomBelow(1000000);
        // Both holds and the enemy's cargo units are compared as they stand; score, cargo count
        // and reputation as changes since the readings above.
        expectLootFigures(
            c, {holdOf(ourShipId()), holdOf(enemyShipId), lootedScore() - scoreBefore, victory->getEnemyCargoUnits(),
                map->getShipSprite()->getCargoTotal() - countBefore, reputation() - repBefore,
                weightedReputation() - weightedBefore, nextDraw, rowTexts(victory->getReportRows(), rowsBefore)});
        backToMap();
        // The pending fight is removed so the next case starts without it.
        changeSave("DELETE FROM GameCombatPending;");
    }
}
