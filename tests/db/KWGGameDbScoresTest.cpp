/*
 * Checks the save's score counters and character awards through the game handle, inside the
 * transaction that SetUp leaves open. A counter is raised by reading its model, changing the value
 * and writing it back, so the read has to supply a usable model even before a row exists. Counters
 * hold one row per type, whereas awards may repeat a type and are read either as a full list or as
 * a dictionary keyed by type.
 */
#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterAwardModel.h"
#include "models/KVEGameScoreModel.h"

namespace {

class KWGGameDbScoresTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    void raise(int scoreType, int by) {
        // For a type not stored yet this yields a model with id -1, value 0 and the type filled
        // in, so the same three steps serve both the first raise and later ones.
        KVEGameScoreModel* score = game.readGameScore(scoreType);
        score->setScoreValue(score->getScoreValue() + by);
        game.updateGameScore(score);
    }
    int64_t award(int type, int turn) {
        KVECharacterAwardModel* row = KVECharacterAwardModel::create();
        row->setAward_type_id(type);
        row->setTurnCreated(turn);
        return game.insertCharacterAward(row);
    }
};

TEST_F(KWGGameDbScoresTest, ACounterNeverRaisedReadsAsZeroOfItsType) {
    KVEGameScoreModel* score = game.readGameScore(17);
    EXPECT_EQ(score->getId(), -1);
    EXPECT_EQ(score->getScoreType(), 17);
    EXPECT_EQ(score->getScoreValue(), 0);
    // Reading a missing counter must not create its row.
    EXPECT_TRUE(game.readGameScoresMap().empty());
}

TEST_F(KWGGameDbScoresTest, RaisingACounterInsertsItOnceThenUpdatesIt) {
    raise(17, 1);
    KVEGameScoreModel* stored = game.readGameScore(17);
    EXPECT_GT(stored->getId(), 0);
    EXPECT_EQ(stored->getScoreValue(), 1);
    raise(17, 1);
    raise(17, 3);
    raise(2, 1);
    // 1 + 1 + 3 = 5, held in one row; the map then has one entry for each of the two types raised.
    EXPECT_EQ(game.readGameScore(17)->getScoreValue(), 5);
    EXPECT_EQ(game.readGameScoresMap(), (std::map<int, int>{{2, 1}, {17, 5}}));
}

TEST_F(KWGGameDbScoresTest, AModelWrittenTwiceAfterItsInsertStaysOneRow) {
    KVEGameScoreModel* score = game.readGameScore(9);
    score->setScoreValue(1);
    const int64_t id = game.updateGameScore(score);
    // The insert returns the new row id and also writes it into the model. The second write
    // through the same object is then an update, which returns the number of changed rows.
    EXPECT_EQ(score->getId(), id);
    score->setScoreValue(2);
    EXPECT_EQ(game.updateGameScore(score), 1);
    EXPECT_EQ(game.readGameScoresMap(), (std::map<int, int>{{9, 2}}));
}

TEST_F(KWGGameDbScoresTest, UpdateWritesByTypeNotById) {
    raise(4, 1);
    KVEGameScoreModel* other = KVEGameScoreModel::create();
    // This id was not read from the stored row of type 4, yet that row is the one changed to 30.
    other->setId(5);
    other->setScoreType(4);
    other->setScoreValue(30);
    EXPECT_EQ(game.updateGameScore(other), 1);
    EXPECT_EQ(game.readGameScore(4)->getScoreValue(), 30);
}

TEST_F(KWGGameDbScoresTest, AwardsListInStorageOrderAndDictKeepsTheLaterOfAType) {
    award(3, 10);
    award(5, 11);
    const int64_t later = award(3, 40);
    engine::CCArray* all = game.readCharacterAwards();
    ASSERT_EQ(all->count(), 3u);
    // Type 5 sits between the two awards of type 3, so the list is not grouped by type.
    EXPECT_EQ(static_cast<KVECharacterAwardModel*>(all->objectAtIndex(1))->getAward_type_id(), 5);

    engine::CCDictionary* byType = game.readCharacterAwardsDict();
    // Three rows but two types: the award of turn 40 replaces the one of turn 10 under key 3.
    EXPECT_EQ(byType->count(), 2u);
    auto* three = static_cast<KVECharacterAwardModel*>(byType->objectForIntKey(3));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->getId(), later);
    EXPECT_EQ(three->getTurnCreated(), 40);
    EXPECT_EQ(game.callCount("readCharacterAwardsDict"), 1);
}

// The earned-unlock state is the awards list's to fill: a read leaves it as
// a new row has it.
TEST_F(KWGGameDbScoresTest, AwardsReadLeaveTheirUnlockStateUnset) {
    award(3, 10);
    auto* listed = static_cast<KVECharacterAwardModel*>(game.readCharacterAwards()->objectAtIndex(0));
    auto* keyed = static_cast<KVECharacterAwardModel*>(game.readCharacterAwardsDict()->objectForIntKey(3));
    // The list and the dictionary are separate reads, so both rows are checked.
    for (KVECharacterAwardModel* row : {listed, keyed}) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getUnlockState(), -1);
        EXPECT_FALSE(row->getIsUnlocked());
    }
}

}  // namespace
