/*
 * Checks two row models in memory: how a mission's pay shrinks with lateness, and how a conflict
 * sends a faction's score to the right side. Neither needs a table, since the rules read only
 * fields set here.
 */
#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionModel.h"

namespace modelstest {
namespace {

using MissionModelTest = RowTest;

// On time pays in full. Type 7 then drops to 0.5 and loses 0.01 for each full 10 turns, down to
// 0.25: 249 turns late is 24 steps, so 0.26. Type 1101 starts from 0.75 and loses 0.01 per 25
// turns, down to 0.5.
TEST_F(MissionModelTest, PaymentFactorFallsWhenLate) {
    struct Case {
        int type;
        int turnsLate;
        float factor;
    };
    const Case cases[] = {
        {7, -5, 1.0f},      {7, 0, 1.0f},      {7, 1, 0.5f},       {7, 10, 0.49f},   {7, 249, 0.26f},
        {7, 250, 0.25f},    {7, 1000, 0.25f},  {1000, 1, 0.5f},    {1101, 1, 0.75f}, {1101, 25, 0.74f},
        {1101, 624, 0.51f}, {1101, 625, 0.5f}, {1101, 5000, 0.5f},
    };
    for (const Case& c : cases) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setEndTurn(300);
        mission->setMissionType(c.type);
        EXPECT_FLOAT_EQ(mission->paymentFactor(300 + c.turnsLate), c.factor) << c.type << " " << c.turnsLate;
    }
}

TEST_F(MissionModelTest, FreshMissionIsAcceptedAndUnsaved) {
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    EXPECT_EQ(mission->getAcceptState(), 0);
    EXPECT_EQ(mission->getId(), 0);
    EXPECT_EQ(mission->getMissionTitle(), "");
}

TEST_F(MissionModelTest, ConflictSidesAndScores) {
    KVEGameConflictModel* conflict = KVEGameConflictModel::create();
    conflict->setFactions(2, 5);
    EXPECT_EQ(conflict->opponentOf(2), 5);
    EXPECT_EQ(conflict->opponentOf(5), 2);
    EXPECT_EQ(conflict->opponentOf(3), 0);
    EXPECT_TRUE(conflict->involvesFaction(5));
    EXPECT_FALSE(conflict->involvesFaction(3));
    conflict->addScore(5, 4);
    // Faction 3 is on neither side, so its points are dropped.
    conflict->addScore(3, 9);
    EXPECT_EQ(conflict->getFactionScore(), 0);
    EXPECT_EQ(conflict->getFactionScore2(), 4);

    // With one faction on both sides the first side takes the points. The 4 from before shows that
    // setFactions keeps old scores.
    conflict->setFactions(6, 6);
    EXPECT_EQ(conflict->opponentOf(6), 6);
    conflict->addScore(6, 3);
    EXPECT_EQ(conflict->getFactionScore(), 3);
    EXPECT_EQ(conflict->getFactionScore2(), 4);
}

}  // namespace
}  // namespace modelstest
