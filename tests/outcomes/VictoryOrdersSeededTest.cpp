// The seeded table of the victory's orders over the beaten ship played on the
// victory screen: each case writes a won ship fight, lets the router open
// the screen, seeds the generator and chooses the orders as the player
// would.
#include <string>

#include <gtest/gtest.h>

#include "SeededVictoryOpening.h"
#include "SeededVictoryOrders.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"

namespace {

constexpr int kWonState = 2;

// Reads the credits and reputation back through committed, so the figures come from the save and
// not from the screen's labels.
class VictoryOrdersSeededTest : public ShipOutcomeStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr)); }

    KVCombatResolutionVictory* victory() { return shown<KVCombatResolutionVictory>(); }
    int money() { return committed("SELECT money FROM GameData;"); }
    int reputation() {
        return reputationOverAll([this](const std::string& sql) { return committed(sql); });
    }
    // Tells apart changes the plain sum hides: 5 gained with one faction and 5 lost with another
    // add up to 0 there, while a sum weighted by faction can still move.
    int weightedReputation() {
        return reputationByFaction([this](const std::string& sql) { return committed(sql); });
    }
    // Passing the row count taken before the orders gives the rows they added; passing 0 gives the
    // whole report.
    std::string rowsFrom(unsigned int first) { return rowTexts(victory()->getReportRows(), first); }
};

}  // namespace

TEST_F(VictoryOrdersSeededTest, TheOrdersLeaveTheTablesFigures) {
    for (const SeededVictoryOrders& c : seededVictoryOrders()) {
        SCOPED_TRACE(c.name);
        // The era is set before the result opens, so the fight is opened and played under the
        // case's era.
        map->era = c.era;
        // The case's changes are made in this callback because lowerTanks needs the id of the
        // enemy ship, which openResult hands over. A case with an empty saveChange runs no
        // statement.
        openResult(kWonState, 2, c.faction, c.aiType, [&](int enemyShip) {
            if (*c.saveChange != '\0') {
                changeSave(c.saveChange);
            }
            if (c.lowTanks) {
                lowerTanks(
                    map.get(), [this](const std::string& sql) { changeSave(sql); }, enemyShip);
            }
        });
        ASSERT_NE(victory(), nullptr);
        const int moneyBefore = money();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        // The opening has already given experience by now. It is checked against openingXp, then
        // subtracted, so crewXp holds the orders' share alone.
        const int xpBefore = victory()->getCrewXpTotal();
        EXPECT_EQ(xpBefore, c.openingXp);
        const unsigned int rowsBefore = victory()->getReportRows()->count();
        setRandomSeed(kSeededOrdersSeed);
        for (const std::string& title : c.orders) {
            // An order that cannot be chosen ends the whole test, since the figures after a
            // skipped order would mean nothing.
            ASSERT_TRUE(choose(victory(), title)) << title;
        }
        // Drawn before leaving, so it shows how far the orders alone moved the generator.
        const int nextDraw = randomBelow(1000000);
        const int moneyGained = money() - moneyBefore;
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        const int xpGained = victory()->getCrewXpTotal() - xpBefore;
        const std::string rows = rowsFrom(rowsBefore);
        EXPECT_EQ(moneyGained, c.money);
        EXPECT_EQ(repGained, c.reputation);
        EXPECT_EQ(weightedGained, c.weightedReputation);
        EXPECT_EQ(xpGained, c.crewXp);
        EXPECT_EQ(nextDraw, c.nextDraw);
        EXPECT_EQ(rows, c.rows);
        // HasFailure looks at the whole test, so after one failing case the later cases print
        // their figures too.
        if (HasFailure()) {
            ADD_FAILURE() << "figures: "
                          << seededFigures(moneyGained, repGained, weightedGained, xpGained, nextDraw, rows);
        }
        ASSERT_TRUE(choose(victory(), "Leave"));
        settle("the victory to be left");
        backToMap();
    }
}

TEST_F(VictoryOrdersSeededTest, TheOpeningLeavesTheTablesFigures) {
    for (const SeededVictoryOpening& c : seededVictoryOpenings()) {
        SCOPED_TRACE(c.name);
        // Here the opening is what is measured, so the readings come before the fight is written
        // and the router pushed, not after as in the orders' test.
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        enemyShipId = addEnemyShip(c.faction, true);
        const int pendingId = addPending(1, kWonState, enemyShipId, c.aiType, -3);
        changeSave(
            rowFormat("UPDATE GameCombatPending SET resTypeId = 2, resAltTypeId = 1 WHERE _id = %d;", pendingId));
        // The seed goes in right before the router is pushed, so the draws on the way to the
        // screen count towards nextDraw.
        setRandomSeed(kSeededOpeningSeed);
        pushRouter();
        ASSERT_NE(victory(), nullptr);
        const int nextDraw = randomBelow(1000000);
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        // Taken whole, with nothing subtracted: the screen is new and its total is what the
        // opening gave.
        const int xp = victory()->getCrewXpTotal();
        const std::string rows = rowsFrom(0);
        EXPECT_EQ(repGained, c.reputation);
        EXPECT_EQ(weightedGained, c.weightedReputation);
        EXPECT_EQ(xp, c.crewXp);
        EXPECT_EQ(nextDraw, c.nextDraw);
        EXPECT_EQ(rows, c.rows);
        if (HasFailure()) {
            // The leading 0 fills the place of the credits, which this table does not check.
            ADD_FAILURE() << "figures: " << seededFigures(0, repGained, weightedGained, xp, nextDraw, rows);
        }
        ASSERT_TRUE(choose(victory(), "Leave"));
        settle("the victory to be left");
        backToMap();
    }
}
