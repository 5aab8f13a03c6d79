/*
 * Checks how a loss of reputation lowers a standing with a faction, first on plain KVERankStanding
 * values and then on KVECharacterRankModel rows. In both forms applyReputationLoss changes the
 * standing it works on and returns a second one holding the faction and the differences, so the
 * tests look at the two together. The plain function serves as the reference: the last test runs
 * it beside the row's method over a grid of inputs and expects the same end state and the same
 * change.
 */
#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVECharacterRankModel.h"
#include "models/ReputationLoss.h"

namespace modelstest {
namespace {

// A loss of 5 costs a rank although the reputation is still well above zero at 45, and it leaves
// the permit alone.
TEST(ReputationLoss, HeavyLossCostsARank) {
    KVERankStanding row{4, 50, 14, 2, 3};
    KVERankStanding change = applyReputationLoss(row, 5);
    EXPECT_EQ(row.rep, 45);
    EXPECT_EQ(row.rank, 13);
    EXPECT_EQ(change.factionId, 4);
    EXPECT_EQ(change.rep, -5);
    EXPECT_EQ(change.rank, -1);
    EXPECT_EQ(change.permit, 0);
}

TEST(ReputationLoss, SmallLossWhileRepStaysPositiveCostsNothing) {
    KVERankStanding row{1, 10, 14, 4, 6};
    KVERankStanding change = applyReputationLoss(row, 1);
    EXPECT_EQ(row.rep, 9);
    EXPECT_EQ(row.rank, 14);
    EXPECT_EQ(row.permit, 4);
    EXPECT_EQ(row.edict, 6);
    EXPECT_EQ(change.rank + change.permit + change.edict, 0);
}

// Both losses hit the same row, so the second starts from 197. Three points cost nothing, while
// four take the rank from 13 to 12.
TEST(ReputationLoss, WellRegardedCaptainsNeedBiggerLosses) {
    KVERankStanding row{2, 200, 13, 0, 0};
    applyReputationLoss(row, 3);
    EXPECT_EQ(row.rank, 13);
    applyReputationLoss(row, 4);
    EXPECT_EQ(row.rank, 12);
}

// With no rank to lose, the depth of the negative balance decides what goes: at -15 a permit, at
// -3 the edict.
TEST(ReputationLoss, NegativeReputation) {
    KVERankStanding row{2, 5, 0, 2, 1};
    KVERankStanding change = applyReputationLoss(row, 20);  // R = -15, no rank left
    EXPECT_EQ(row.permit, 1);
    EXPECT_EQ(change.permit, -1);
    KVERankStanding shallow{2, 5, 0, 2, 1};
    applyReputationLoss(shallow, 8);  // R = -3: permits hold, the edict goes
    EXPECT_EQ(shallow.permit, 2);
    EXPECT_EQ(shallow.edict, 0);
    KVERankStanding empty{2, 0, 0, 0, 0};
    // With no level of any kind left, the loss has nothing to take and reports no level change.
    KVERankStanding none = applyReputationLoss(empty, 50);
    EXPECT_EQ(empty.rank, 0);
    EXPECT_EQ(none.rank + none.permit + none.edict, 0);
}

using CharacterRankModelTest = RowTest;

// The id and the wanted level are set to values other than zero so that a test can notice if a
// loss resets them. Faction 4 gets id 44.
KVECharacterRankModel* rankRow(int faction, int rep, int rank, int permit, int edict) {
    KVECharacterRankModel* row = KVECharacterRankModel::createForFaction(faction);
    row->setId(40 + faction);
    row->setRep(rep);
    row->setRank(rank);
    row->setPermit(permit);
    row->setEdict(edict);
    row->setWanted(3);
    return row;
}

TEST_F(CharacterRankModelTest, CreateForFactionSetsOnlyTheFaction) {
    KVECharacterRankModel* row = KVECharacterRankModel::createForFaction(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFactionId(), 7);
    EXPECT_EQ(row->getId(), 0);  // not yet stored
    EXPECT_EQ(row->getRep(), 0);
    EXPECT_EQ(row->getRank(), 0);
    EXPECT_EQ(row->getPermit(), 0);
    EXPECT_EQ(row->getEdict(), 0);
    EXPECT_EQ(row->getWanted(), 0);
    EXPECT_NE(KVECharacterRankModel::createForFaction(7), row);  // a new row each time
}

TEST_F(CharacterRankModelTest, AddReputationHasNoBounds) {
    KVECharacterRankModel* row = rankRow(3, 95, 2, 1, 1);
    row->addReputation(20);
    EXPECT_EQ(row->getRep(), 115);
    row->addReputation(-300);
    EXPECT_EQ(row->getRep(), -185);
    // Only the reputation moves: no level is lost to a negative balance here.
    EXPECT_EQ(row->getRank(), 2);
    EXPECT_EQ(row->getPermit(), 1);
    EXPECT_EQ(row->getEdict(), 1);
}

TEST_F(CharacterRankModelTest, LossAnswersTheChangeAsANewRow) {
    KVECharacterRankModel* row = rankRow(4, 50, 14, 2, 3);
    KVECharacterRankModel* change = row->applyReputationLoss(5);
    ASSERT_NE(change, nullptr);
    // The change must be a separate object; if it were the row itself, the checks below would read
    // the same values for both.
    ASSERT_NE(change, row);
    EXPECT_EQ(row->getRep(), 45);
    EXPECT_EQ(row->getRank(), 13);
    EXPECT_EQ(row->getPermit(), 2);
    EXPECT_EQ(row->getEdict(), 3);
    EXPECT_EQ(row->getId(), 44);  // the row keeps its identity and wanted level
    EXPECT_EQ(row->getWanted(), 3);
    EXPECT_EQ(change->getFactionId(), 4);
    EXPECT_EQ(change->getRep(), -5);
    EXPECT_EQ(change->getRank(), -1);
    EXPECT_EQ(change->getPermit(), 0);
    EXPECT_EQ(change->getEdict(), 0);

    // The first loss has left the row at 45, so this one brings it to 44, and the rank stays at
    // 13.
    KVECharacterRankModel* none = row->applyReputationLoss(1);  // rep stays at 0 or above
    EXPECT_EQ(row->getRank(), 13);
    EXPECT_EQ(none->getRep(), -1);
    EXPECT_EQ(none->getRank() + none->getPermit() + none->getEdict(), 0);
}

// The row applies the loss rule to its own columns: across a grid of
// standings and losses it ends where the rule ends, and reports the same
// change; levels never fall below 0.
TEST_F(CharacterRankModelTest, LossFollowsTheRuleAndStopsAtZero) {
    // The loops make 6400 combinations. They include close pairs such as -11 and -10, levels
    // already at 0, and a loss of 0.
    for (int rep : {-40, -11, -10, 0, 5, 101, 104, 200}) {
        for (int rank : {0, 1, 12, 13, 21}) {
            for (int permit : {0, 1, 3, 4}) {
                for (int edict : {0, 1, 4, 5, 9}) {
                    for (int loss : {0, 1, 2, 3, 4, 5, 6, 20}) {
                        // A loss changes its row in place, so each combination needs a new one.
                        KVECharacterRankModel* row = rankRow(6, rep, rank, permit, edict);
                        KVECharacterRankModel* change = row->applyReputationLoss(loss);
                        // The call on the next line changes plain, which then holds the expected
                        // end state, while its result holds the expected change.
                        KVERankStanding plain{6, rep, rank, permit, edict};
                        KVERankStanding expected = applyReputationLoss(plain, loss);
                        SCOPED_TRACE(testing::Message()
                                     << rep << " " << rank << " " << permit << " " << edict << " " << loss);
                        EXPECT_EQ(row->getRep(), plain.rep);
                        EXPECT_EQ(row->getRank(), plain.rank);
                        EXPECT_EQ(row->getPermit(), plain.permit);
                        EXPECT_EQ(row->getEdict(), plain.edict);
                        EXPECT_GE(row->getRank(), 0);
                        EXPECT_GE(row->getPermit(), 0);
                        EXPECT_GE(row->getEdict(), 0);
                        EXPECT_EQ(change->getFactionId(), 6);
                        EXPECT_EQ(change->getRep(), expected.rep);
                        EXPECT_EQ(change->getRank(), expected.rank);
                        EXPECT_EQ(change->getPermit(), expected.permit);
                        EXPECT_EQ(change->getEdict(), expected.edict);
                        // One loss takes at most one level from rank, permit and edict together,
                        // even when the loss is 20.
                        EXPECT_GE(change->getRank() + change->getPermit() + change->getEdict(), -1);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace modelstest
