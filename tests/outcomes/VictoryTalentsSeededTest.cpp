// The seeded table of the crew's talents played on the victory screen: each
// case writes a won ship fight, lets the router open the screen, wears our
// ship down, seeds the generator and uses the captain's talent as a tap on
// its row would.
#include <string>

#include <gtest/gtest.h>

#include "SeededVictoryTalents.h"
#include "ShipOutcomeStage.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"

namespace {

constexpr int kTalentsWonState = 2;

class VictoryTalentsSeededTest : public ShipOutcomeStage {
protected:
    // A fatal assertion inside a helper only leaves that helper; the wrapper makes SetUp() notice
    // it.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr)); }

    KVCombatResolutionVictory* victory() { return shown<KVCombatResolutionVictory>(); }
    std::vector<TalentFigure> figures() {
        KVCombatResolutionVictory* screen = victory();
        // The tally is filled from the screen's getters to give talentFigures() the form it takes.
        // The reputation balance is not copied; the test checks it on its own.
        KVVictoryTally tally;
        tally.valueBonusPercent = screen->getValueBonusPercent();
        tally.rewardBonusPercent = screen->getRewardBonusPercent();
        tally.crewXpTotal = screen->getCrewXpTotal();
        tally.shipDealtWith = screen->isShipDealtWith();
        return talentFigures(
            map.get(), [this](const std::string& sql) { return committed(sql); }, enemyShipId, tally,
            screen->getPending()->getResTypeId());
    }
    // Takes the count of rows before the talent was used, which leaves out those the screen opened
    // with.
    std::string rowsFrom(unsigned int first) { return rowTexts(victory()->getReportRows(), first); }
};

}  // namespace

TEST_F(VictoryTalentsSeededTest, TheTalentsLeaveTheTablesFigures) {
    for (const SeededVictoryTalent& c : seededVictoryTalents()) {
        SCOPED_TRACE(c.name);
        const SaveChange change = [this](const std::string& sql) { changeSave(sql); };
        openResult(kTalentsWonState, KVVictoryDisabled, c.faction, c.aiType);
        ASSERT_NE(victory(), nullptr);
        // The small save's test puts these two values into its tally by hand; here the screen must
        // reach them itself, so that both tests start from the same point.
        EXPECT_EQ(victory()->getReputationBalance(), c.openingBalance);
        EXPECT_EQ(victory()->getCrewXpTotal(), c.openingXp);
        wearShipDown(map.get(), change);
        KVETalentModel* talent = captainsTalent(map.get(), change, c);
        ASSERT_NE(talent, nullptr);
        talent->retain();
        // Read after the wear and the new talent are in the save, so that only the uses count as
        // moved.
        const std::vector<TalentFigure> before = figures();
        const unsigned int rowsBefore = victory()->getReportRows()->count();
        setRandomSeed(kSeededTalentsSeed);
        for (int i = 0; i < c.uses; ++i) {
            victory()->useTalent(0, talent);
        }
        const int nextDraw = randomBelow(1000000);
        const std::string moved = movedFigures(before, figures());
        const std::string rows = rowsFrom(rowsBefore);
        talent->release();
        EXPECT_EQ(moved, c.figures);
        EXPECT_EQ(nextDraw, c.nextDraw);
        EXPECT_EQ(rows, c.rows);
        // Stays true once a case has failed, so the cases after it print their figures too.
        if (HasFailure()) {
            ADD_FAILURE() << "figures: \"" << moved << "\", " << seededFigures(0, 0, 0, 0, nextDraw, rows);
        }
        // The screen must be left and the map shown again before the next case can open its own
        // fight.
        ASSERT_TRUE(choose(victory(), "Leave"));
        settle("the victory to be left");
        backToMap();
        takeTalentBack(map.get(), change, c);
    }
}
