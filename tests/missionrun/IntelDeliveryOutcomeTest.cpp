// Intel deliveries: which of the player's records are taken (newest first,
// none older than the mission, only those the step asks for, no more than
// promised), what the segment's counter keeps, the lines and the Rep.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "MissionRunStage.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kIntelMissionTurn = 100;
constexpr int kIntelAnyFaction = -1;
constexpr int kIntelMissingConflict = 999;
constexpr int kIntelTheConflict = -2;  // stands for the conflict the test writes

struct IntelRecord {
    int factionId;
    int conflict;  // kIntelTheConflict or 0
    int count;
    int turnCreated;
};

class IntelDeliveryOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        changeSave(
            "INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, factionScore, "
            "factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, blockId) VALUES "
            "(2, 3, 1, 9999, 2, 0, 0, 0, 0, 0, 0, 0);");
        conflictId = committed("SELECT MAX(_id) FROM GameConflict;");
    }
    int conflictId = 0;
};

}  // namespace

TEST_F(IntelDeliveryOutcomeTest, RecordsAreTakenNewestFirstUntilThePromiseIsKept) {
    const std::vector<IntelRecord> common = {
        {2, kIntelTheConflict, 3, 150},  // newest
        {3, 0, 3, 120},
        {2, kIntelTheConflict, 9, 90},  // older than the mission: never taken
        {50, 0, 4, 130},                // scientific
    };
    struct IntelRow {
        int option;
        int altId;
        int counterAfter;
        bool completed;
        int recordsLeft;  // units left in all records
        const char* line;
        bool losesRep;
    } const rows[] = {
        // 4 units needed: all 3 of the newest, 1 of the next.
        {703, kIntelAnyFaction, 5, true, 2 + 9 + 4,
         "We have successfully delivered 5 Intel to fulfill our promised transmission.", true},
        {703, 2, 4, false, 3 + 9 + 4, "In total, we have delivered 4 Intel from %s into the waiting hands", false},
        {704, 0, 5, true, 3 + 3 + 9, "We have successfully delivered 5 Scientific Intel to fulfill", false},
        {705, kIntelTheConflict, 4, false, 3 + 9 + 4,
         "In total, we have delivered 4 Intel about the Trade War between %s and %s into", false},
        // A conflict that has ended is named as such, never as "ERROR".
        {705, kIntelMissingConflict, 1, false, 3 + 3 + 9 + 4,
         "In total, we have delivered 1 Intel about a Conflict that has already ended between %s and %s into", false},
    };
    for (const IntelRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d alt %d", row.option, row.altId));
        std::string records = "DELETE FROM GameRecord;";
        for (const IntelRecord& record : common) {
            records += rowFormat(
                "INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, turnCreated) VALUES "
                "(%d, 0, %d, %d, %d);",
                record.factionId, record.conflict == kIntelTheConflict ? conflictId : 0, record.count,
                record.turnCreated);
        }
        changeSave(records);
        RunSegment segment{8, row.option, 500, 5};
        segment.altId = row.altId == kIntelTheConflict ? conflictId : row.altId;
        const std::vector<int> steps = addMission(12, {segment});
        changeSave(
            rowFormat("UPDATE GameMission SET createdTurn = %d WHERE _id = %d;"
                      "UPDATE GameMissionSegment SET counter = 1 WHERE missionId = %d;",
                      kIntelMissionTurn, missionId, missionId));
        ForcedSaveRun* run = openForcedRun(steps[0], true);
        ASSERT_NE(run, nullptr);
        run->setFriendlyLocale(true);
        run->startCase(row.option);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_TRUE(run->saves.empty());
        EXPECT_EQ(after.stepCompleted, row.completed);
        EXPECT_TRUE(after.counterAdvanced);
        EXPECT_EQ(committed(rowFormat("SELECT counter FROM GameMissionSegment WHERE missionId = %d;", missionId)),
                  row.counterAfter);
        EXPECT_EQ(committed("SELECT IFNULL(SUM(recordCount), 0) FROM GameRecord;"), row.recordsLeft);
        EXPECT_EQ(committed("SELECT recordCount FROM GameRecord WHERE turnCreated = 90;"), 9);
        const std::string line = rowFormat(row.line, factionShortName(2), factionShortName(3));
        EXPECT_NE(resultTexts(run).find(line), std::string::npos) << resultTexts(run);
        EXPECT_EQ(resultTexts(run).find("ERROR"), std::string::npos) << resultTexts(run);
        // 3 or 4 Rep on a full delivery of plain intel only (the friendly
        // locale spares the setup's own loss).
        if (row.losesRep) {
            EXPECT_GE(after.againstFactionRepChange, -4);
            EXPECT_LE(after.againstFactionRepChange, -3);
        } else {
            EXPECT_EQ(after.againstFactionRepChange, 0);
        }
        closeRun();
    }
}
