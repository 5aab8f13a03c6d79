// The prize claims on their rules alone over a small save: the claims of the
// seeded table (SeededPrizeClaims.h) played on the claims' rules with our
// ship, its captain and her standings, the beaten ship and her crew and the
// conflicts in the save, the court on the small galaxy's one world, and no
// stage; and a claim we cannot pay changes nothing. The figures are the
// small save's own: the court is the one world's, and what the claim asks
// of the captain and the conflict is recorded in order.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededPrizeClaims.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVPrizeClaimOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"

namespace {

// The faction whose court sits on the small galaxy's one world (its zone's),
// and one with no zone there.
constexpr int kCourtHere = 1;
constexpr int kNoCourtHere = 3;
constexpr int kBeatenShipType = 1;

// What a claim leaves on the small save: the figures the table records and
// what the claim asked of the captain and the conflict.
struct SmallSavePrizeClaim {
    const char* figures;
    int nextDraw;
    const char* rows;
    const char* asked;
};

const std::map<std::string, SmallSavePrizeClaim>& smallSavePrizeClaims() {
    static const std::map<std::string, SmallSavePrizeClaim> table = {
        {"InAWar",
         {"money -76500 turn +16 reputation +22 weighted +22 conflictScores +57 prizes +1 berthed +1 owner -2 "
          "theirCrew -2 scores +6",
          24061,
          "Prize Ship Claimed: At the nearby Ve Vuviri Faction Court on Prime Port, Wren Calder's Lawful Prize Talent "
          "claimed the Skiff as a prize ship.\n"
          "Conflict Victory: Our actions have added +19 Conflict Score for Ve Vuviri Syndicate in their Solar War "
          "against Rezaz and we have gained +22 Rep with Ve Vuviri. \n"
          "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
          "action. We lost 0 Reputation.\n"
          "Court Fees Paid: Our claim is judged valid, but the Ve Vuviri must be paid. We have tithed $76.5k for the "
          "towing, docking and court fees.\n",
          "awards for score 6 at 1\nconflict score 1 +19\n"}},
        {"OnAnAlly",
         {"money -76500 turn +16 reputation +5 weighted -29 conflictScores +57 prizes +1 berthed +1 owner -2 theirCrew "
          "-2 scores +6",
          32606,
          "Prize Ship Claimed: At the nearby Ve Vuviri Faction Court on Prime Port, Wren Calder's Lawful Prize Talent "
          "claimed the Skiff as a prize ship.\n"
          "Conflict Victory: Our actions have added +19 Conflict Score for Ve Vuviri Syndicate in their Solar War "
          "against Rezaz and we have gained +22 Rep with Ve Vuviri. \n"
          "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
          "action. We lost 0 Reputation.\n"
          "Court Fees Paid: Our claim is judged valid, but the Ve Vuviri must be paid. We have tithed $76.5k for the "
          "towing, docking and court fees.\n"
          "Reputation Lost: Our actions echo through the Rezaz and Rychart Alliance, we lost 17 Reputation with "
          "Rychart.\n",
          "awards for score 6 at 1\nconflict score 1 +19\n"}},
        {"WithoutACourt",
         {"", 22388,
          "Faction Court Not Found: There is no Rychart Faction Court within this quadrant, so Wren Calder's Lawful "
          "Prize Talent did not activate.\n",
          ""}},
        {"ByLetterOfMarque",
         {"money -30600 turn +16 reputation -48 weighted -118 conflictScores +57 prizes +1 berthed +1 owner -2 "
          "theirCrew -2 standing -1 scores +6",
          24061,
          "Prize Ship Claimed: At the nearby Ve Vuviri Faction Court on Prime Port, Wren Calder's Letter of Marque "
          "Talent claimed the Skiff as a prize ship.\n"
          "Conflict Victory: Our actions have added +19 Conflict Score for Ve Vuviri Syndicate in their Solar War "
          "against Rezaz and we have gained +22 Rep with Ve Vuviri. \n"
          "Reputation Lost: We lost one Military Rank with Rezaz.\n"
          "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
          "action. We lost 70 Reputation.\n"
          "Court Fees Paid: Our claim is judged valid, but the Ve Vuviri must be paid. We have tithed $30.6k for the "
          "towing, docking and court fees.\n",
          "awards for score 6 at 1\nconflict score 1 +19\n"}},
        {"ByAWarhawk",
         {"money -76500 turn +16 reputation +27 weighted +27 conflictScores +66 prizes +1 berthed +1 owner -2 "
          "theirCrew -2 scores +6",
          18439,
          "Prize Ship Claimed: At the nearby Ve Vuviri Faction Court on Prime Port, Wren Calder's Lawful Prize Talent "
          "claimed the Skiff as a prize ship.\n"
          "Conflict Victory: Our actions have added +22 Conflict Score for Ve Vuviri Syndicate in their Solar War "
          "against Rezaz and we have gained +27 Rep with Ve Vuviri. Wren Calder's Warhawk Trait has increased our "
          "impact to the Conflict Score by +3 and earned 10 personal XP.\n"
          "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
          "action. We lost 0 Reputation.\n"
          "Court Fees Paid: Our claim is judged valid, but the Ve Vuviri must be paid. We have tithed $76.5k for the "
          "towing, docking and court fees.\n",
          "awards for score 6 at 1\nmember 101 gains 10\nconflict score 1 +22\n"}},
    };
    return table;
}

class PrizeClaimOutcomeTest : public SmallResultSave {
protected:
    void SetUp() override {
        SmallResultSave::SetUp();
        keepGameRow(100000000, 50);
        addShipRow("Vesta Corvette", 1, 500, 500);
        captainId = addShipHand(1, "Wren Calder", 1);
        addStandings(0);
        readyForPrizeClaims(change(), captainId);
        enemyShipId = addShipRow("Rezaz Hunter", kSeededPrizeEnemy, 0, 500, kBeatenShipType);
        addShipHand(enemyShipId, "Rezaz Gunner", 3);
        addShipHand(enemyShipId, "Rezaz Pilot", 3);
        pendingId = addFightRow(1, 2, enemyShipId, 1, -3);
        keptChange(
            rowFormat("UPDATE GameCombatPending SET resTypeId = 2, resAltTypeId = 1 WHERE _id = %d;", pendingId));
    }
    // Our standing with a faction: its military rank and edict.
    void standWith(int faction, int rank, int edict) {
        keptChange(
            rowFormat("UPDATE CharacterRank SET rank = %d, edict = %d WHERE factionId = %d;", rank, edict, faction));
    }
    // A case's world before the victory opens: the war with the faction that
    // hears the claim (and the alliance), our standings and the claimer.
    void setUpCase(const SeededPrizeClaim& c) {
        const int hearing = c.courtHere ? kCourtHere : kNoCourtHere;
        addPrizeConflict(change(), 4, hearing);
        if (c.allied) {
            addPrizeConflict(change(), 5, thirdPrizeFaction(kCourtHere, hearing));
        }
        standWith(hearing, 5, 0);
        if (c.beatenRank > 0) {
            standWith(kSeededPrizeEnemy, c.beatenRank, 0);
        }
        crew.forgetRows();
        givePrizeClaimer(crew.captain(), change(), c);
    }
    // The claims' rules over the won fight against a captain of the first
    // kind of the beaten faction, as the victory screen sets them.
    KVPrizeClaimSetup wonClaim() {
        KVPrizeClaimSetup setup;
        setup.victory.context = context();
        setup.victory.pending = save.readGameCombatPending(pendingId);
        setup.victory.enemyShip = save.readGameShip(enemyShipId);
        setup.victory.enemyRank = crew.characterRank(kSeededPrizeEnemy);
        setup.victory.quadrantRank = crew.characterRank(kCourtHere);
        setup.victory.game = &crew;
        setup.victory.reports = &reports;
        setup.victory.tally = &tally;
        setup.enemyShipType = data.readShipType(kBeatenShipType);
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
        keptChange(rowFormat("UPDATE GameData SET money = %d;", money));
        gameRow->setMoney(money);
    }
    std::vector<TalentFigure> figures() { return prizeFigures(query(), enemyShipId); }

    int captainId = 0;
    int enemyShipId = 0;
    int pendingId = 0;
    SmallSaveGame crew{save, 1};
    RecordedReports reports;
    KVVictoryTally tally;
};

class PrizeClaimSeededOutcomeTest : public PrizeClaimOutcomeTest,
                                    public testing::WithParamInterface<SeededPrizeClaim> {};

TEST_P(PrizeClaimSeededOutcomeTest, TheClaimGivesTheSmallSavesFigures) {
    const SeededPrizeClaim& c = GetParam();
    const SmallSavePrizeClaim& expected = smallSavePrizeClaims().at(c.id);
    setUpCase(c);
    const KVPrizeClaimSetup setup = wonClaim();
    KVETalentModel* claim = offeredClaim(setup, c.talentType);
    ASSERT_NE(claim, nullptr) << c.talent << " offered";
    claim->retain();
    const std::vector<TalentFigure> before = figures();
    crew.asked.clear();
    setRandomSeed(kSeededPrizeSeed);
    const KVPrizeClaimEnd end = KVPrizeClaimOutcome(setup).claimPrize(claim);
    const int nextDraw = randomBelow(1000000);
    claim->release();
    EXPECT_EQ(end, c.courtHere ? KVPrizeClaimEnd::Claimed : KVPrizeClaimEnd::NoCourt);
    EXPECT_EQ(movedFigures(before, figures()), expected.figures);
    EXPECT_EQ(nextDraw, expected.nextDraw) << "the claim drew a different count of numbers";
    EXPECT_EQ(reports.rows, expected.rows);
    EXPECT_EQ(crew.asked, expected.asked);
}

INSTANTIATE_TEST_SUITE_P(Claims, PrizeClaimSeededOutcomeTest, testing::ValuesIn(seededPrizeClaims()),
                         [](const testing::TestParamInfo<SeededPrizeClaim>& info) {
                             return std::string(info.param.id);
                         });

// A claim a credit short of the court's fee takes nothing, draws nothing
// and reports nothing: the screen tells it.
TEST_F(PrizeClaimOutcomeTest, AClaimWeCannotPayChangesNothing) {
    addPrizeConflict(change(), 4, kCourtHere);
    standWith(kCourtHere, 5, 0);
    crew.forgetRows();
    const KVPrizeClaimSetup setup = wonClaim();
    KVETalentModel* claim = offeredClaim(setup, kSeededLawfulPrize);
    ASSERT_NE(claim, nullptr);
    ASSERT_GT(claim->getCourtFee(), 0);
    claim->retain();
    setMoney(claim->getCourtFee() - 1);
    const std::vector<TalentFigure> before = figures();
    setRandomSeed(kSeededPrizeSeed);
    const int firstDraw = randomBelow(1000000);
    setRandomSeed(kSeededPrizeSeed);
    EXPECT_EQ(KVPrizeClaimOutcome(setup).claimPrize(claim), KVPrizeClaimEnd::Unaffordable);
    EXPECT_EQ(randomBelow(1000000), firstDraw);
    claim->release();
    EXPECT_EQ(movedFigures(before, figures()), "");
    EXPECT_EQ(reports.rows, "");
    EXPECT_EQ(crew.asked, "");
    EXPECT_EQ(setup.victory.pending->getResTypeId(), KVVictoryDisabled);
}

}  // namespace
