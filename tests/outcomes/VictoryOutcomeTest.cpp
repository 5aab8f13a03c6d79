// The victory's orders on their rules alone, over a small save: the cases of
// the victory screen's seeded table (SeededVictoryOrders.h) played on our
// own ship and a beaten one, to figures of their own: the credits, the
// reputation over every faction and weighted by faction, the crew's
// experience, the draws, the rows and what the orders asked of the running
// game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "SeededVictoryOrders.h"
#include "SmallWonFight.h"
#include "models/GameRandom.h"

namespace {

// What a case of the table leaves on the small save.
struct SmallSaveOrders {
    // Must equal the name of the seeded case at the same index; the test compares them before
    // playing the case.
    const char* name;
    int money;
    // Summed over the case's orders: the trader loses 14 when destroyed and 8 when salvaged, which
    // gives -22.
    int reputation;
    int weightedReputation;
    // What the orders add to openingXp, not the number a row quotes: the indie ship's row speaks
    // of 238 Experience, while the order gave 5 crew 12 each, so 60.
    int crewXp;
    // The number drawn right after the last order, which depends on how many draws the orders made
    // from the fixed seed.
    int nextDraw;
    const char* rows;
    // One line for each request, in the order made. The gains multiply out to crewXp: for the xeno
    // ship 5 x 12 + 15 x 20 + 10 x 15 = 510.
    const char* asked;  // what the orders asked of the running game
};

// The rows stand in the same order as seededVictoryOrders(), which supplies the setup and the
// orders; this table holds just the results on the small save. A case added or moved there needs
// the same change here.
const std::vector<SmallSaveOrders>& smallSaveOrders() {
    static const std::vector<SmallSaveOrders> table = {
        {"an indie ship destroyed", 0, 0, 0, 60, 4081,
         "Ship Destroyed: We open fire on the helpless ship, destroying her and killing her crew. 100 Morale lost but "
         "gained 238 Experience across the crew. \n",
         "5 crew gain 12\n10 crew lose 10 morale\ncrew traits 76 0\n"},
        {"a trader destroyed and salvaged", 67, -22, -44, 100, 12962,
         "Ship Destroyed: We open fire on the helpless ship, destroying her and killing her crew. 14 Reputation lost "
         "but gained 189 Experience across the crew. \nShip Salvaged: We earned $67 in salvage and lost 8 Reputation. "
         "The 2 crew with the Vulture Trait added 20% in value.\n",
         "5 crew gain 12\n5 crew gain 8\n"},
        {"a xeno ship destroyed and salvaged", 79, 14, 28, 510, 32246,
         "Ship Destroyed: Our guns blaze with righteous fury, annihilating the xeno ship. Vengeance is ours and we "
         "gained 489 Experience across the crew. \nShip Salvaged: We earned $79 in salvage and gained 14 Reputation "
         "with Rezaz Syndicate. 2 Vulture crew added +20% in value. \n",
         "5 crew gain 12\n15 crew gain 20\ncrew traits 19 1\ncrew traits 19 1\n10 crew gain 15\n"},
        {"a roviru ship destroyed in the brood's era", 79, 15, 30, 510, 28920,
         "Ship Destroyed: Our guns blaze with righteous fury, annihilating the xeno ship. Vengeance is ours and we "
         "gained 483 Experience across the crew. \nGutting the Roviru Brood: Our efforts to help stem the tide of "
         "roviru are paying off. The roviru brood score has been reduced by 2 to 68/100.\nShip Salvaged: We earned $79 "
         "in salvage and gained 15 Reputation with Rezaz Syndicate. 2 Vulture crew added +20% in value. \n",
         "5 crew gain 12\n15 crew gain 20\ncrew traits 19 1\ncrew traits 19 1\n10 crew gain 15\n"},
        {"a trader ransomed", 24, -2, -4, 24, 12511,
         "Ship Ransomed: Rezaz Syndicate was willing to pay $24 in ransom to regain the ship and crew in working "
         "condition. We have lost 2 Reputation but gained 24 Experience across the crew. \n",
         "4 crew gain 6\n"},
        {"fuel taken from a military ship, then a ransom", 24, -8, -16, 45, 12962,
         "Fuel Stolen: We stole 10 units of Fuel. We lost 6 Reputation.\nShip Ransomed: Rezaz Syndicate was willing to "
         "pay $24 in ransom to regain the ship and crew in working condition. We have lost 2 Reputation but gained 20 "
         "Experience across the crew. \n",
         "5 crew gain 5\n4 crew gain 5\n"},
        {"fuel taken from a pirate", 0, 0, 0, 25, 4643,
         "Fuel Stolen: We stole 10 units of Fuel. A minor theft from these pirates will not cost us any Reputation.\n",
         "5 crew gain 5\n"},
    };
    return table;
}

// Adds nothing to SmallWonFight, which supplies the save, the ships and the recorders; it gives
// the suite its own name.
class VictoryOutcomeTest : public SmallWonFight {};

}  // namespace

TEST_F(VictoryOutcomeTest, TheSeededOrdersGiveTheirFiguresOnASmallSave) {
    const std::vector<SmallSaveOrders>& figures = smallSaveOrders();
    // The loop indexes both tables with one counter, so a shorter seeded table would be read past
    // its end and a longer one would leave cases unplayed.
    ASSERT_EQ(figures.size(), seededVictoryOrders().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededVictoryOrders& c = seededVictoryOrders()[i];
        const SmallSaveOrders& own = figures[i];
        SCOPED_TRACE(c.name);
        // Kept so the printout below can tell this case's failures from those of earlier ones.
        const int failures = failuresSoFar();
        ASSERT_EQ(std::string(own.name), c.name);
        // Era and save change are in place before wonFight builds the fight, so the setup already
        // sees them.
        running.era = c.era;
        if (*c.saveChange != '\0') {
            keptChange(c.saveChange);
        }
        // Built before the recorders are cleared and the generator seeded, so rows, requests or
        // draws made while setting up do not count towards the case.
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType, c.lowTanks));
        reports.rows.clear();
        running.asked.clear();
        tally = KVVictoryTally();
        // The victory's opening is not played here, so its experience is put in by hand and the
        // orders start from the total they would find on the screen.
        tally.crewXpTotal = c.openingXp;
        // The credits are read from the game's row in memory, where the screen's test asks the
        // save.
        const int moneyBefore = gameRow->getMoney();
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        setRandomSeed(kSeededOrdersSeed);
        // The titles are the ones the screen's test chooses by; here each is mapped to the rule
        // method that carries it out.
        for (const std::string& order : c.orders) {
            if (order == "Take Fuel") {
                outcome.stealFuel();
            } else if (order == "Ransom") {
                outcome.ransomShip();
            } else if (order == "Destroy") {
                outcome.destroyShip();
            } else {
                // A title not handled above stops the test here instead of being played as a
                // salvage.
                ASSERT_EQ(order, "Salvage");
                outcome.salvageShip();
            }
        }
        const int nextDraw = randomBelow(1000000);
        const int moneyGained = gameRow->getMoney() - moneyBefore;
        const int repGained = reputation() - repBefore;
        const int weightedGained = weightedReputation() - weightedBefore;
        EXPECT_EQ(moneyGained, own.money);
        EXPECT_EQ(repGained, own.reputation);
        EXPECT_EQ(weightedGained, own.weightedReputation);
        // The opening's share is taken off again, which leaves the gain of the orders.
        EXPECT_EQ(tally.crewXpTotal - c.openingXp, own.crewXp);
        EXPECT_EQ(nextDraw, own.nextDraw) << "the orders drew a different count of numbers";
        EXPECT_EQ(reports.rows, own.rows);
        EXPECT_EQ(running.asked, own.asked);
        // Compares counts rather than asking HasFailure, so a case that passed prints nothing even
        // after an earlier one failed.
        if (failuresSoFar() > failures) {
            // Printed in the form of a row of smallSaveOrders(), with the texts passed through
            // escapedLines, so it can be held against the table directly.
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", " << moneyGained << ", " << repGained << ", "
                          << weightedGained << ", " << tally.crewXpTotal - c.openingXp << ", " << nextDraw << ", \""
                          << escapedLines(reports.rows) << "\", \"" << escapedLines(running.asked) << "\"},";
        }
    }
}
