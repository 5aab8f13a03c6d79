// The victory's orders on their rules alone: the seeded table of the orders
// played on the outcome model over a launched captain's game, with
// no stage and no screen, to the figures the victory screen gives.
#include <string>

#include <gtest/gtest.h>

#include "SeededVictoryOrders.h"
#include "WonFightFixture.h"
#include "models/GameRandom.h"

namespace {

class VictoryOutcomeTest : public WonFightFixture {};

}  // namespace

TEST_F(VictoryOutcomeTest, TheSeededOrdersGiveTheScreensFigures) {
    for (const SeededVictoryOrders& c : seededVictoryOrders()) {
        SCOPED_TRACE(c.name);
        map->era = c.era;
        if (*c.saveChange != '\0') {
            changeSave(c.saveChange);
        }
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType, c.lowTanks));
        reports.rows.clear();
        tally = KVVictoryTally();
        tally.crewXpTotal = c.openingXp;
        const int moneyBefore = money();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        setRandomSeed(kSeededOrdersSeed);
        for (const std::string& order : c.orders) {
            if (order == "Take Fuel") {
                outcome.stealFuel();
            } else if (order == "Ransom") {
                outcome.ransomShip();
            } else if (order == "Destroy") {
                outcome.destroyShip();
            } else {
                ASSERT_EQ(order, "Salvage");
                outcome.salvageShip();
            }
        }
        const int nextDraw = randomBelow(1000000);
        const int moneyGained = money() - moneyBefore;
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        EXPECT_EQ(moneyGained, c.money);
        EXPECT_EQ(repGained, c.reputation);
        EXPECT_EQ(weightedGained, c.weightedReputation);
        EXPECT_EQ(tally.crewXpTotal - c.openingXp, c.crewXp);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the orders drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
        if (HasFailure()) {
            ADD_FAILURE() << "figures: "
                          << seededFigures(moneyGained, repGained, weightedGained, tally.crewXpTotal - c.openingXp,
                                           nextDraw, reports.rows);
        }
    }
}
