// The crew's talents on their rules alone: the seeded table of the talents
// played on the talents' rules over a launched captain's game, with no stage
// and no screen, to the figures the victory screen gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededVictoryTalents.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVVictoryTalentOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEShipComponentModel.h"

namespace {

// The damage past which a component is not counted in the beaten ship's
// summary, as the fight loads her.
constexpr int kTalentsSummaryDamageLimit = 60;

class VictoryTalentOutcomeTest : public WonFightFixture {
protected:
    std::vector<TalentFigure> figures(const KVVictoryOutcomeSetup& setup) {
        return talentFigures(
            map.get(), [this](const std::string& sql) { return committed(sql); }, setup.enemyShip->getId(), tally,
            setup.pending->getResTypeId());
    }
};

}  // namespace

TEST_F(VictoryTalentOutcomeTest, TheSeededTalentsGiveTheScreensFigures) {
    for (const SeededVictoryTalent& c : seededVictoryTalents()) {
        SCOPED_TRACE(c.name);
        const SaveChange change = [this](const std::string& sql) { changeSave(sql); };
        KVVictoryTalentState state;
        KVVictoryTalentSetup setup;
        setup.victory = wonFight(c.faction, c.aiType, false);
        setup.enemyHoldCapacity =
            map->getGameDb()
                ->readShipComponentSummary(setup.victory.enemyShip->getId(), kTalentsSummaryDamageLimit)
                ->getHoldsCargo();
        setup.state = &state;
        reports.rows.clear();
        tally = KVVictoryTally();
        tally.reputationBalance = c.openingBalance;
        tally.crewXpTotal = c.openingXp;
        wearShipDown(map.get(), change);
        KVETalentModel* talent = captainsTalent(map.get(), change, c);
        ASSERT_NE(talent, nullptr);
        talent->retain();
        const std::vector<TalentFigure> before = figures(setup.victory);
        setRandomSeed(kSeededTalentsSeed);
        for (int i = 0; i < c.uses; ++i) {
            KVVictoryTalentOutcome(setup).useTalent(talent);
        }
        const int nextDraw = randomBelow(1000000);
        const std::string moved = movedFigures(before, figures(setup.victory));
        talent->release();
        EXPECT_EQ(moved, c.figures);
        EXPECT_EQ(nextDraw, c.nextDraw) << "the talents drew a different count of numbers";
        EXPECT_EQ(reports.rows, c.rows);
        takeTalentBack(map.get(), change, c);
    }
}
