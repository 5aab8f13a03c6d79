// Raids and combat openings: the landing-field raid and its fights, the
// frontal assault, the enclave infiltration and its ambush, the arrival
// lines, and the battles that open at once (which fights each writes and
// whether the common outcome follows).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "MissionRunStage.h"
#include "engine/CCArray.h"
#include "db/KWGDataDb.h"
#include "models/GameRandom.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

// Plays raid, assault, infiltration and battle-opening options on a run whose saves are forced to
// pass or fail, then compares three records of the result: the run's outcome and text lines, the
// rows in GameCombatPending, and the screen on top. Fights are counted as the difference from
// lastPendingId(), so that id has to be noted before the option is played. In pendingSince() the
// second argument picks the kind, 2 for crew fights and 1 for ship fights, and a third narrows the
// count to fights linked to that step. Random results are covered by repeating an option over
// fixed seeds.
class RaidOutcomeTest : public MissionRunStage {
protected:
    // A fatal failure inside openRunGame() returns from that helper alone; the wrapper makes SetUp
    // return as well, and gtest then skips the test body instead of running it on a half-opened
    // game.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        friendlyCases = true;
    }
    // The step is stored with action 5405 whatever option is played, which is why the enclave test
    // reads 5405 back when the step has not become a battle.
    ForcedSaveRun* open(int option, bool passes, int missionType = 5400) {
        return openCase(missionType, {{1, 5405, 1200}}, option, passes);
    }
    // The newest pending fight is the encounter's: its faction and crew (the
    // step's enemy when the game has no row for it).
    void expectNewestFightIs(int encounter) {
        // An id of -1 means the game has no such encounter; the fight is then expected to carry
        // faction 3 and crew type 2.
        KVEBlockCrewCombatModel* block = map->getDataDb()->readBlockCrewCombat(encounter);
        const bool known = block->getId() != -1;
        // Pending fights hold the normalized faction, so the block's raw id goes through the same
        // conversion before the comparison. The descending order puts the newest fight first.
        EXPECT_EQ(committed("SELECT combatFactionId FROM GameCombatPending ORDER BY _id DESC;"),
                  known ? normalizeFactionId(block->getFactionId()) : 3);
        EXPECT_EQ(committed("SELECT aiType FROM GameCombatPending ORDER BY _id DESC;"),
                  known ? block->getCrewTypeId() : 2);
    }
};

}  // namespace

// The raid writes its own fight (not the step's): the surprised defenders
// on a pass, the alarmed ones (and the alarm's story flag) on a failure.
TEST_F(RaidOutcomeTest, TheLandingFieldRaidMeetsTheDefendersItEarned) {
    // The save's result picks the encounter: option 5407 meets 33 with no alarm on a pass, and 14
    // with one alarm on a failure. The skill and attribute depend on the option alone.
    struct RaidRow {
        int option;
        bool passes;
        int skill;
        int attribute;
        int encounter;
        int alarms;
        bool stealth;
        const char* line;
    } const rows[] = {
        {5407, true, 11, 2, 33, 0, false, "Heavy jamming knocked out their outer sensors"},
        {5407, false, 11, 2, 14, 1, false, "caught on to our interference immediately"},
        {5408, true, 6, 4, 33, 0, true, "Intermittent patrols allowed our small team"},
        {5408, false, 6, 4, 14, 1, true, "a unseen spotter gave away our approach"},
    };
    for (const RaidRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        // The alarm flag stays in the save between rows and is counted exactly. Without this, the
        // alarm of the failed 5407 row would still be there when the passing 5408 row expects 0.
        changeSave("DELETE FROM GameState WHERE stateType = 5422;");
        const int before = lastPendingId();
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        // Fatal on purpose: the lines below index saves[0], which must exist.
        ASSERT_EQ(run->saves.size(), 1u);
        EXPECT_EQ(run->saves[0].skill, row.skill);
        EXPECT_EQ(run->saves[0].attribute, row.attribute);
        EXPECT_GE(run->saves[0].opposition, 6);
        EXPECT_LE(run->saves[0].opposition, 10);
        // The fight is promised before the save.
        EXPECT_TRUE(run->saves[0].before.startCrewCombat);
        EXPECT_TRUE(run->saves[0].before.crewCombatCreated);
        EXPECT_EQ(pendingSince(before, 2), 1);
        // Together with the count of 1 above, this 0 shows that the raid's fight exists but does
        // not carry the step's id.
        EXPECT_EQ(pendingSince(before, 2, run->getMissionStep()->getId()), 0);
        expectNewestFightIs(row.encounter);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 5422;"), row.alarms);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_EQ(after.usedStealth, row.stealth);
        EXPECT_FALSE(after.usedIntimidate);
        // Reputation losses are stored as negative changes, so the sign is turned before the range
        // check: a pass costs between 5 and 8, a failure nothing.
        if (row.passes) {
            EXPECT_GE(-after.againstFactionRepChange, 5);
            EXPECT_LE(-after.againstFactionRepChange, 8);
        } else {
            EXPECT_EQ(after.againstFactionRepChange, 0);
        }
        EXPECT_NE(resultTexts(run).find(row.line), std::string::npos) << resultTexts(run);
        // Writing the fight does not replace the screen; the run is still on top until the test
        // closes it.
        EXPECT_EQ(topScreen(), run);
        closeRun();
    }
}

// The frontal assault always meets the alarmed defenders; the draw only
// picks the line.
TEST_F(RaidOutcomeTest, TheFrontalAssaultAlwaysMeetsTheAlarmedDefenders) {
    bool sawReady = false;
    bool sawSurprised = false;
    // The loop stops as soon as both lines have turned up, and fails below if 40 seeds did not
    // show both. The seed has to be set before open(), which already plays the option and makes
    // the draw.
    for (int seed = 1; seed <= 40 && !(sawReady && sawSurprised); ++seed) {
        SCOPED_TRACE(seed);
        setRandomSeed(seed * 7919);
        const int before = lastPendingId();
        // The forced pass has no effect here, as the next checks show that no save is rolled.
        ForcedSaveRun* run = open(5409, true);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->saves.empty());
        EXPECT_EQ(pendingSince(before, 2), 1);
        expectNewestFightIs(14);
        EXPECT_TRUE(run->getOutcome().crewCombatCreated);
        const std::string lines = resultTexts(run);
        sawReady = sawReady || lines.find("they are ready for us!") != std::string::npos;
        sawSurprised = sawSurprised || lines.find("No one will escape the lab today! ") != std::string::npos;
        closeRun();
    }
    EXPECT_TRUE(sawReady && sawSurprised);
}

// The enclave: a failure always turns the step into a crew battle with the
// enclave's guards, a pass only when they catch us on the way out.
TEST_F(RaidOutcomeTest, TheEnclaveInfiltrationMayEndInAnAmbush) {
    // The turns spent are 5 to 9 plus extraTurns, so option 5124 takes 10 to 14.
    struct EnclaveRow {
        int option;
        int skill;
        int attribute;
        int extraTurns;
        bool intimidate;
        bool stealth;
    } const rows[] = {
        {5122, 6, 2, 0, false, true},
        {5123, 11, 4, 0, false, false},
        {5124, 16, 1, 5, true, false},
    };
    const std::string ambush = rowFormat("The ambush by the %s team is sudden and violent.", factionShortName(2));
    for (const EnclaveRow& row : rows) {
        bool sawEscape = false;
        bool sawCaught = false;
        // Seed 1 covers the failure; seeds 2 to 40 pass and look for both endings. Only passing
        // runs set the two flags, so each option plays its failure and at least two passes before
        // it can stop.
        for (int seed = 1; seed <= 40; ++seed) {
            const bool passes = seed > 1;  // the first attempt fails
            SCOPED_TRACE(rowFormat("option %d seed %d", row.option, seed));
            setRandomSeed(seed * 7919);
            ForcedSaveRun* run = open(row.option, passes);
            ASSERT_NE(run, nullptr);
            ASSERT_EQ(run->saves.size(), 1u);
            const ForcedSaveRun::Save& save = run->saves[0];
            EXPECT_EQ(save.skill, row.skill);
            EXPECT_EQ(save.attribute, row.attribute);
            const KVMissionOutcome& after = run->getOutcome();
            // Read from the outcome as it stood before the save, so the time is already spent
            // whichever way the save goes.
            EXPECT_GE(save.before.elapsedTurns, 5 + row.extraTurns);
            EXPECT_LE(save.before.elapsedTurns, 9 + row.extraTurns);
            EXPECT_EQ(after.usedIntimidate, row.intimidate);
            EXPECT_EQ(after.usedStealth, row.stealth);
            // Enemy type 5 marks the ambush. The step's action, the promised combat and the size
            // of the loss are all checked against this one flag.
            const bool caught = after.crewEnemyType == 5;
            const int action = committed(rowFormat("SELECT missionActionId FROM GameMissionStep WHERE _id = %d;",
                                                   run->getMissionStep()->getId()));
            EXPECT_EQ(action, caught ? 8 : 5405);
            EXPECT_EQ(after.startCrewCombat, caught);
            // Unlike the landing-field raid, the ambush is promised but not yet written at this
            // point: startCrewCombat is set while crewCombatCreated is not.
            EXPECT_FALSE(after.crewCombatCreated);
            const int loss = -after.againstFactionRepChange;
            const std::string lines = resultTexts(run);
            if (!passes) {
                EXPECT_TRUE(caught);
                EXPECT_GE(loss, 9);
                EXPECT_LE(loss, 16);
                EXPECT_NE(lines.find(ambush), std::string::npos) << lines;
            } else if (caught) {
                sawCaught = true;
                // The two losses add up: 5 to 8 for the infiltration itself and 9 to 16 for the
                // ambush, so 14 to 24 in all.
                EXPECT_GE(loss, 5 + 9);
                EXPECT_LE(loss, 8 + 16);
                EXPECT_NE(lines.find("We were so close to getting out ..."), std::string::npos) << lines;
            } else {
                sawEscape = true;
                EXPECT_GE(loss, 5);
                EXPECT_LE(loss, 8);
            }
            closeRun();
            if (sawEscape && sawCaught) {
                break;
            }
        }
        EXPECT_TRUE(sawEscape && sawCaught) << row.option;
    }
}

// Battles that open at once: which fights each writes, which it links to
// the step, and whether the common outcome follows.
TEST_F(RaidOutcomeTest, OpeningsWriteTheirFights) {
    // linked counts the fights that carry the step's id, so 9033 writes three crew fights and
    // links one. Option 5131 is played under two mission types with the same result expected.
    struct OpeningRow {
        int option;
        int missionType;
        int crewFights;
        int shipFights;
        int linked;
        bool commonOutcome;
    } const rows[] = {
        {4202, 5400, 1, 0, 1, true},  {4205, 5400, 1, 0, 1, true},  {5131, 5317, 0, 1, 1, false},
        {5131, 5400, 0, 1, 1, false}, {6603, 5400, 0, 1, 1, false}, {6604, 5400, 0, 1, 1, false},
        {9033, 5400, 3, 0, 1, false}, {5405, 5400, 0, 0, 0, true},  {5415, 5400, 0, 0, 0, true},
        {5416, 5400, 0, 0, 0, true},
    };
    for (const OpeningRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d type %d", row.option, row.missionType));
        const int before = lastPendingId();
        const std::vector<int> steps = addMission(row.missionType, {{1, row.option, 1200}});
        ForcedSaveRun* run = openForcedRun(steps[0], true);
        ASSERT_NE(run, nullptr);
        // startCase() is called directly because its return value is what is tested: true when the
        // common outcome is to follow.
        EXPECT_EQ(run->startCase(row.option), row.commonOutcome);
        EXPECT_TRUE(run->saves.empty());
        EXPECT_EQ(pendingSince(before, 2), row.crewFights);
        EXPECT_EQ(pendingSince(before, 1), row.shipFights);
        EXPECT_EQ(pendingSince(before, 2, steps[0]) + pendingSince(before, 1, steps[0]), row.linked);
        // Options that write no fight leave one line of text and stay on the screen.
        if (row.crewFights + row.shipFights == 0) {
            EXPECT_EQ(run->getResultLines()->count(), 1u);
            EXPECT_FALSE(run->getOutcome().startCrewCombat);
            EXPECT_EQ(topScreen(), run);
        } else {
            // Some time has to pass for the screen change before the top screen is compared.
            advance(0.3f);
            EXPECT_NE(topScreen(), run);
        }
        leaveRun(run);
    }
}
