// The prize claims on their rules alone: the seeded table of the claims
// played on the claims' rules over a launched captain's game, with no stage
// and no screen, to the figures the victory screen gives; and a claim we
// cannot pay changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededPrizeClaims.h"
#include "WonFightFixture.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVPrizeClaimOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"

namespace {

class PrizeClaimOutcomeTest : public WonFightFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WonFightFixture::SetUp());
        court = prizeCourtHere(map.get(), [this](const std::string& sql) { changeGalaxy(sql); });
        ASSERT_GT(court, 0) << "a faction with a court in this region";
        readyForPrizeClaims(change(), map->getShipSprite()->getCaptain()->getId());
    }
    SaveChange change() {
        return [this](const std::string& sql) { changeSave(sql); };
    }
    // The claims' rules over a won fight against a captain of the first
    // kind of the beaten faction, as the victory screen sets them.
    KVPrizeClaimSetup wonClaim() {
        KVPrizeClaimSetup setup;
        setup.victory = wonFight(kSeededPrizeEnemy, 1, false);
        setup.enemyShipType = map->getDataDb()->readShipType(setup.victory.enemyShip->getShipTypeId());
        return setup;
    }
    // The claim of a talent type the rules offer, the last one as the
    // victory's list keeps; null when none is offered.
    static KVETalentModel* offeredClaim(const KVPrizeClaimSetup& setup, int talentType) {
        engine::CCArray* offers = engine::CCArray::create();
        KVPrizeClaimOutcome(setup).offerClaims(offers);
        KVETalentModel* claim = nullptr;
        for (unsigned int i = 0; i < offers->count(); ++i) {
            auto* talent = static_cast<KVETalentModel*>(offers->objectAtIndex(i));
            if (talent->getTalentType() == talentType) claim = talent;
        }
        return claim;
    }
    void setMoney(int money) {
        changeSave(rowFormat("UPDATE GameData SET money = %d;", money));
        map->getGameData()->setMoney(money);
    }
    std::vector<TalentFigure> figures(const KVPrizeClaimSetup& setup) {
        return prizeFigures([this](const std::string& sql) { return committed(sql); },
                            setup.victory.enemyShip->getId());
    }

    int court = -1;
};

class PrizeClaimSeededOutcomeTest : public PrizeClaimOutcomeTest,
                                    public testing::WithParamInterface<SeededPrizeClaim> {};

TEST_P(PrizeClaimSeededOutcomeTest, TheClaimGivesTheScreensFigures) {
    const SeededPrizeClaim& c = GetParam();
    ASSERT_GT(setUpPrizeCase(map.get(), change(), c, court), 0);
    const KVPrizeClaimSetup setup = wonClaim();
    setMoney(100000000);
    KVETalentModel* claim = offeredClaim(setup, c.talentType);
    ASSERT_NE(claim, nullptr) << c.talent << " offered";
    claim->retain();
    const std::vector<TalentFigure> before = figures(setup);
    setRandomSeed(kSeededPrizeSeed);
    const KVPrizeClaimEnd end = KVPrizeClaimOutcome(setup).claimPrize(claim);
    const int nextDraw = randomBelow(1000000);
    claim->release();
    EXPECT_EQ(end, c.courtHere ? KVPrizeClaimEnd::Claimed : KVPrizeClaimEnd::NoCourt);
    EXPECT_EQ(movedFigures(before, figures(setup)), c.figures);
    EXPECT_EQ(nextDraw, c.nextDraw) << "the claim drew a different count of numbers";
    EXPECT_EQ(reports.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Claims, PrizeClaimSeededOutcomeTest, testing::ValuesIn(seededPrizeClaims()),
                         [](const testing::TestParamInfo<SeededPrizeClaim>& info) {
                             return std::string(info.param.id);
                         });

// A claim a credit short of the court's fee takes nothing, draws nothing
// and reports nothing: the screen tells it.
TEST_F(PrizeClaimOutcomeTest, AClaimWeCannotPayChangesNothing) {
    addPrizeConflict(change(), 4, court);
    standWithFaction(map.get(), court, 5, 0);
    const KVPrizeClaimSetup setup = wonClaim();
    KVETalentModel* claim = offeredClaim(setup, kSeededLawfulPrize);
    ASSERT_NE(claim, nullptr);
    claim->retain();
    setMoney(claim->getCourtFee() - 1);
    const std::vector<TalentFigure> before = figures(setup);
    setRandomSeed(kSeededPrizeSeed);
    const int firstDraw = randomBelow(1000000);
    setRandomSeed(kSeededPrizeSeed);
    EXPECT_EQ(KVPrizeClaimOutcome(setup).claimPrize(claim), KVPrizeClaimEnd::Unaffordable);
    EXPECT_EQ(randomBelow(1000000), firstDraw);
    claim->release();
    EXPECT_EQ(movedFigures(before, figures(setup)), "");
    EXPECT_EQ(reports.rows, "");
    EXPECT_EQ(setup.victory.pending->getResTypeId(), KVVictoryDisabled);
}

}  // namespace
