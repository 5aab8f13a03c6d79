// A seeded mission played step by step through the mission run: each row
// opens the run for the current step, chooses an approach and checks what
// the outcome wrote (the save, money, Rep with the for-faction, the next
// step and the mission's end).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

class MissionRunPlayTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }
    int money() { return map->getGameData()->getMoney(); }
    int rep(int faction) { return map->getCharacterRank(faction)->getRep(); }
};

// One resolution: the step (index into the mission's steps), the option
// chosen, and what it must leave.
struct PlayRow {
    int step;
    int option;
    bool rolled;       // a skill save was rolled
    bool passed;       // and passed
    int moneyGained;   // credits after minus before
    int repGained;     // Rep with the for-faction after minus before
    int againstRep;    // the same with the against-faction
    int nextStep;      // index of the step Plot Course leads to; -1 none
    bool complete;     // no segment is left
    const char* line;  // a result line the end panel shows
};

}  // namespace

TEST_F(MissionRunPlayTest, ASeededMissionPlaysStepByStepToItsEnd) {
    const std::vector<int> steps = addMission(12, {
                                                      {2, 1, 0},                 // pick up the archive
                                                      {8, 2, 500, 2},            // two public meetings
                                                      {3, 1, 1000, 0, "crate"},  // deliver it
                                                  });
    setRandomSeed(77);
    const PlayRow rows[] = {
        {0, 1, false, false, 0, 4, -5, 1, false, "The sealed archive has been added to our cargo."},
        {1, 2, true, true, 0, 0, 0, -1, false,
         "We have completed 1 of 2 required actions to complete this step of our mission assignment."},
        {1, 2, true, false, 500, 3, -7, 2, false, "We have been paid $500 for our part."},
        {2, 1, false, false, 1000, 3, -4, -1, true, "We have completed our mission!"},
    };
    for (const PlayRow& row : rows) {
        SCOPED_TRACE(rowFormat("step %d option %d", row.step, row.option));
        const int moneyBefore = money();
        const int repBefore = rep(2);
        const int againstBefore = rep(3);
        KVZoneMissionRun* run = openRun(steps[static_cast<size_t>(row.step)]);
        ASSERT_NE(run, nullptr);
        run->resolveApproach(row.option);
        advance(0.5f);
        const std::string lines = resultTexts(run);
        EXPECT_EQ(run->wasSkillSaveRolled(), row.rolled);
        EXPECT_EQ(run->didSkillSavePass(), row.passed);
        EXPECT_EQ(money() - moneyBefore, row.moneyGained);
        EXPECT_EQ(rep(2) - repBefore, row.repGained);
        EXPECT_EQ(rep(3) - againstBefore, row.againstRep);
        EXPECT_EQ(run->getNextStepId(), row.nextStep == -1 ? -1 : steps[static_cast<size_t>(row.nextStep)]);
        EXPECT_EQ(run->isMissionComplete(), row.complete);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)), 0);
}
