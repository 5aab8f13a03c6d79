// What a won ship fight gives and costs as the victory opens, on the
// victory's rules alone over a small save: the crew's experience asked of
// the running game, and the reputation the beaten captain's kind charges or
// earns with her faction and the quadrant's, kept in the save's standings;
// the victory screen's seeded table (SeededVictoryOpening.h) to the same
// figures, but for the experience the stand-in crew answers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededVictoryOpening.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"

namespace {

constexpr int kQuadrantFaction = 2;
constexpr int kOtherFaction = 3;

class VictoryOpeningRulesTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        for (const int faction : {kQuadrantFaction, kOtherFaction}) {
            KVECharacterRankModel* rank = KVECharacterRankModel::createForFaction(faction);
            rank->setRep(20);
            rank->setId(static_cast<int>(save.insertCharacterRank(rank)));
            ASSERT_GE(rank->getId(), 1);
            ranks.push_back(rank);
            rank->retain();
        }
    }
    void TearDown() override {
        for (KVECharacterRankModel* rank : ranks) {
            rank->release();
        }
        SmallResultSave::TearDown();
    }
    KVECharacterRankModel* rankOf(int faction) {
        for (KVECharacterRankModel* rank : ranks) {
            if (rank->getFactionId() == faction) return rank;
        }
        return KVECharacterRankModel::createForFaction(faction);
    }
    // A won fight against a ship of the faction captained as aiType.
    KVVictoryOutcomeSetup wonFight(int faction, int aiType) {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatState(2);
        pending->setAiType(aiType);
        KVEGameShipModel* enemyShip = KVEGameShipModel::create();
        enemyShip->setFactionId(faction);
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.enemyShip = enemyShip;
        setup.enemyRank = rankOf(faction);
        setup.quadrantRank = rankOf(kQuadrantFaction);
        setup.game = &crew;
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }

    std::vector<KVECharacterRankModel*> ranks;
    SmallSaveGame crew{save, 0};  // no ship of ours: the crew only asked
    RecordedReports reports;
    KVVictoryTally tally;
};

}  // namespace

TEST_F(VictoryOpeningRulesTest, TheSeededOpeningGivesTheScreensFigures) {
    for (const SeededVictoryOpening& c : seededVictoryOpenings()) {
        SCOPED_TRACE(c.name);
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        KVVictoryOutcome outcome(wonFight(c.faction, c.aiType));
        reports.rows.clear();
        crew.asked.clear();
        tally = KVVictoryTally();
        setRandomSeed(kSeededOpeningSeed);
        for (int i = 0; i < kRouterCoinsBeforeTheResult; ++i) {
            randomCoin();
        }
        outcome.giveVictoryExperience();
        if (!isXenoFaction(c.faction)) {
            outcome.chargeCaptainsKind(kQuadrantFaction);
        }
        const int nextDraw = randomBelow(1000000);
        EXPECT_EQ(reputation() - repBefore, c.reputation);
        EXPECT_EQ(weightedReputation() - weightedBefore, c.weightedReputation);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the opening drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
        // The crew's experience is drawn first, the same for every kind:
        // what the stand-in crew answers, not the launched captain's.
        EXPECT_EQ(crew.asked, "5 crew gain 16\n6 crew gain 8\n");
        EXPECT_EQ(tally.crewXpTotal, 128);
        if (HasFailure()) {
            ADD_FAILURE() << "figures: " << reputation() - repBefore << ", " << weightedReputation() - weightedBefore
                          << ", " << nextDraw << ", " << tally.crewXpTotal << "\n"
                          << crew.asked << reports.rows;
        }
    }
}
