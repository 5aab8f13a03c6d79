// What a draw costs or earns, on the draw's rules alone over a small save:
// the partings of the seeded table (SeededDraws.h) played on the rules with
// our ship, its captain and her standings in the save and no stage, the
// rumor a smuggler's nod earns learned by the talents' rumor rule, to the
// figures the draw screen gives over a launched captain's game but for the
// crew's experience and the rumor's zone: on the small save the experience
// is what a crew answers whose every member picked gains the whole amount,
// what the draw asks of the crew is recorded in order, and the rumor
// learned is the small galaxy's one zone's.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededDraws.h"
#include "SeededVictoryOpening.h"
#include "game/outcomes/KVDrawOutcome.h"
#include "game/outcomes/KVTalentRumorOutcome.h"
#include "models/GameRandom.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"
#include "ui/lists/KVActivityLogReports.h"

namespace {

// What a parting asks of the crew on the small save, case by case in the
// table's order, and its rows where the crew's answer or the small
// galaxy's names tell in them (null: the table's rows).
struct SmallSaveDraw {
    const char* name;
    const char* asked;
    const char* rows;
};

const std::vector<SmallSaveDraw>& smallSaveDraws() {
    static const std::vector<SmallSaveDraw> table = {
        {"a hostile hunter parts", "4 crew gain 6\nawards for score 16 at 1\n", nullptr},
        {"a wary officer flees", "5 crew gain 5\nawards for score 16 at 2\n", nullptr},
        {"a neutral trader withdraws", "5 crew gain 4\nawards for score 16 at 3\n", nullptr},
        {"a friendly acknowledgment", "last encounter -6\n5 crew gain 4\nawards for score 16 at 4\n", nullptr},
        {"the xeno escaped from", "awards for score 16 at 5\nawards for score 41 at 1\n10 crew gain 13\n",
         "Crew Experience: We have faced the xeno and survived. Gained 130 experience points.\n"},
        {"a pirate escaped from", "awards for score 16 at 6\n", nullptr},
        {"an unskilled smuggler's nod to a pirate", "awards for score 16 at 7\n", nullptr},
        {"a master smuggler's nod to a trader", "awards for score 16 at 8\n",
         "Dubious Handshake and Learned a Zone Rumor: Wren Calder executes a cunning greeting between criminals and "
         "the exchange of information has revealed a new Rumor: Shortage at Prime Port.\n"
         "Mutual Withdraw: Our Vesta Corvette and the Rezaz Syndicate Merchant are leaving the area.\n"},
    };
    return table;
}

// The log entry of the rumor the table's master smuggler learns.
const char* const kNodRumorEntry = "Shortage at Prime Port: Learned Rumor by Talent: Vanish into Traffic\n";

class DrawOutcomeTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        keepGameRow(1000, 50);
        addShipRow("Vesta Corvette", 1, 500, 500);
        captainId = addShipHand(1, "Wren Calder", 1);
        addStandings(0);
        rumors = std::make_unique<KVTalentRumorOutcome>(context(), &KVActivityLogReports::shared(), &crew);
    }
    // A parting with a new ship of the case's faction, as the router serves
    // it to the draw screen, our captain holding the case's nod; a rumor a
    // talent earns is learned by the talents' rumor rule with the app's
    // reports.
    KVDrawSetup parting(const SeededDraw& c) {
        const int enemyShipId = addShipRow("Rezaz Merchant", c.faction, 500, 500);
        const int pendingId = addFightRow(1, kDrawnFight, enemyShipId, c.aiType, -3);
        keptChange(
            drawRowSql(c, enemyShipId) + nodTalentSql(c, captainId) +
            rowFormat("UPDATE GameCharacter SET skStealth = %d WHERE _id = %d;", std::max(c.nodStealth, 0), captainId));
        crew.forgetRows();
        crew.asked.clear();
        crew.posted.clear();
        KVDrawSetup setup;
        setup.context = context();
        setup.pending = save.readGameCombatPending(pendingId);
        setup.enemyRank = crew.characterRank(c.faction);
        setup.enemyFactionId = c.faction;
        setup.game = &crew;
        setup.reports = &reports;
        setup.rumors = rumors.get();
        return setup;
    }

    int captainId = 0;
    SmallSaveGame crew{save, 1};
    RecordedReports reports;
    std::unique_ptr<KVTalentRumorOutcome> rumors;
};

}  // namespace

TEST_F(DrawOutcomeTest, TheSeededPartingsGiveTheScreensFigures) {
    const std::vector<SmallSaveDraw>& figures = smallSaveDraws();
    ASSERT_EQ(figures.size(), seededDraws().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededDraw& c = seededDraws()[i];
        SCOPED_TRACE(c.name);
        ASSERT_STREQ(figures[i].name, c.name);
        const int rumorsBefore = knownRumors(query());
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int scoresBefore = drawScores(query());
        KVDrawOutcome draw(parting(c));
        reports.rows.clear();
        setRandomSeed(kSeededDrawSeed);
        for (int coin = 0; coin < kRouterCoinsBeforeTheResult; ++coin) {
            randomCoin();
        }
        draw.applyConsequences();
        const int nextDraw = randomBelow(1000000);
        SeededDraw expected = c;
        if (figures[i].rows != nullptr) {
            expected.rows = figures[i].rows;
        }
        expectDrawFigures(expected, {reputation() - repBefore, weightedReputation() - weightedBefore,
                                     drawScores(query()) - scoresBefore, nextDraw, reports.rows,
                                     knownRumors(query()) - rumorsBefore});
        EXPECT_EQ(crew.asked, figures[i].asked) << "the crew's experience asked";
        EXPECT_EQ(crew.posted, c.rumorsLearned > 0 ? kNodRumorEntry : "") << "the ship's log";
        keptChange("DELETE FROM GameCombatPending;");
    }
}
