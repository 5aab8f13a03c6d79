// Trail and court tests: the trail tests at the spice hall and starport
// (their bribes, Rep, failures and the one alternative step of the next
// segment each drops), the arbiter's days at court and the host's offence,
// the merchant's denunciation and the heiress's meeting.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "MissionRunStage.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// Opens the game once per test and raises the zone's spice rating to 6, apart from its other two
// ratings, so that an opposition of 6 or 4 in the trail rows cannot be mistaken for another
// rating.
class CourtOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        // Government 3, military 4, spice 6.
        changeGalaxy(rowFormat("UPDATE MapZone SET spiceRating = 6 WHERE _id = %d;", zoneId));
        friendlyCases = true;
    }
    ForcedSaveRun* open(int option, bool passes) { return openCase(5100, {{1, 5101, 1000}}, option, passes); }
    // Steps of the next segment with an action.
    int nextSteps(int action) {
        // Counts within nextSegment, which a test must set beforehand; until then it is 0.
        return committed(
            rowFormat("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = %d AND "
                      "missionSegmentId = %d AND missionActionId = %d;",
                      missionId, nextSegment, action));
    }
    int nextSegment = 0;
};

}  // namespace

TEST_F(CourtOutcomeTest, TrailTestsPayTheirBribesAndDropOneStepOfTheWayNotTaken) {
    // The expected failure titles go with the failed rows alone; a passed row has a null title and
    // must post nothing. Losses are written as positive numbers, so a change of -3 or -4 is the
    // range 3 to 4.
    struct TrailRow {
        int option;
        bool passes;
        int skill;
        int attribute;
        int opposition;
        int moneyDelta;
        int lossLow;  // the against-faction change, negated
        int lossHigh;
        int turnsAfter;  // 0: as the save saw them
        const char* title;
        bool intimidate;
        bool stealth;
        int dropped;  // the action of the dropped step
    } const rows[] = {
        {5103, true, 15, 5, 6, -250, 3, 4, 0, nullptr, true, false, 12},
        {5103, false, 15, 5, 6, -250, 3, 4, 0, "Failed attempt to pick up Wen Alder's trail", true, false, 12},
        {5104, true, 16, 6, 4, 0, 5, 8, 0, nullptr, true, false, 12},
        {5104, false, 16, 6, 4, 0, 5, 8, 5, "Failed attempt to pick up Wen Alder's trail", true, false, 12},
        {5105, false, 11, 4, 4, 0, 3, 4, 5, "Failed attempt to pick up Wen Alder's trail", false, false, 12},
        {5106, true, 6, 2, 4, 0, 1, 2, 0, nullptr, false, true, 8},
        {5106, false, 6, 2, 4, 0, 3, 4, 0, "Failed attempt to catch Lorcan Ardent", false, true, 8},
        {5107, false, 15, 5, 6, -250, 3, 4, 0, "Failed attempt to bribe our way to Lorcan Ardent", true, false, 8},
    };
    for (const TrailRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        // The second step, with action 8, opens the next segment. The insert below adds two steps
        // of action 12 and one more of action 8, which makes two of each way before the run
        // starts.
        const std::vector<int> steps = addMission(5100, {{1, 5101, 1000}, {1, 8, 0}});
        nextSegment = committed(rowFormat("SELECT missionSegmentId FROM GameMissionStep WHERE _id = %d;", steps[1]));
        // The next segment holds two steps of each way.
        changeSave(
            rowFormat("INSERT INTO GameMissionStep (missionId, missionSegmentId, missionActionId, payment, "
                      "mapZoneId, characterKnows, altId, altCount) VALUES "
                      "(%d, %d, 12, 0, %d, 1, 0, 0), (%d, %d, 12, 0, %d, 1, 0, 0), (%d, %d, 8, 0, %d, 1, 0, 0);",
                      missionId, nextSegment, zoneId, missionId, nextSegment, zoneId, missionId, nextSegment, zoneId));
        // Taken before the run, because the log entries of earlier rows stay in the list.
        const size_t posted = map->hudEntries.size();
        // The run is opened by hand here, not through open(), since the extra steps must be in the
        // save before the case starts.
        ForcedSaveRun* run = openForcedRun(steps[0], row.passes);
        ASSERT_NE(run, nullptr);
        run->setFriendlyLocale(true);
        run->startCase(row.option);
        ASSERT_EQ(run->saves.size(), 1u);
        EXPECT_EQ(run->saves[0].skill, row.skill);
        EXPECT_EQ(run->saves[0].attribute, row.attribute);
        EXPECT_EQ(run->saves[0].opposition, row.opposition);
        // The bribe is paid before the save.
        EXPECT_EQ(run->saves[0].before.moneyDelta, row.moneyDelta);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_EQ(after.moneyDelta, row.moneyDelta);
        // The loss is rolled, so it is held to a range: for 5104, anything from 5 to 8.
        EXPECT_GE(-after.againstFactionRepChange, row.lossLow);
        EXPECT_LE(-after.againstFactionRepChange, row.lossHigh);
        // A 0 in the row means that nothing changes after the save: the turns must equal those the
        // save's snapshot holds. A failed 5104 must end at 5.
        EXPECT_EQ(after.elapsedTurns, row.turnsAfter != 0 ? row.turnsAfter : run->saves[0].before.elapsedTurns);
        EXPECT_EQ(after.missionFailed, !row.passes);
        EXPECT_EQ(after.usedIntimidate, row.intimidate);
        EXPECT_EQ(after.usedStealth, row.stealth);
        EXPECT_FALSE(after.usedNegotiate);
        if (row.title == nullptr) {
            EXPECT_EQ(map->hudEntries.size(), posted);
        } else {
            // The size is asserted fatally first, so back() is not called on a list without the
            // new entry.
            ASSERT_EQ(map->hudEntries.size(), posted + 1);
            EXPECT_EQ(map->hudEntries.back()->getLogEntry(), row.title);
        }
        // Exactly one step of the way not taken is gone.
        EXPECT_EQ(nextSteps(12), row.dropped == 12 ? 1 : 2);
        // For 5103 the counts end at one step of action 12 and two of action 8; for 5106 it is the
        // other way round. Dropping both steps of a way would leave 0 and fail.
        EXPECT_EQ(nextSteps(8), row.dropped == 8 ? 1 : 2);
        closeRun();
    }
}

// The arbiter's days at court cost the host's goodwill either way and take
// ten turns.
TEST_F(CourtOutcomeTest, TheArbitersDaysAtCourtOffendTheHost) {
    // The save's result changes the for-faction gain alone: option 5003 gains 6 to 10 when passed
    // and 3 to 4 when failed, while the host's loss and the against-faction loss keep their
    // ranges.
    struct CourtRow {
        int option;
        bool passes;
        int skill;
        int hostLossLow;
        int hostLossHigh;
        int gainLow;  // the for-faction gain the case adds
        int gainHigh;
        int againstLow;  // negated
        int againstHigh;
        bool negotiate;
    } const rows[] = {
        {5003, true, 15, 8, 10, 6, 10, 6, 10, true},
        {5003, false, 15, 8, 10, 3, 4, 6, 10, true},
        {5004, true, 14, 3, 3, 3, 4, 3, 4, false},
        {5004, false, 14, 3, 3, 2, 2, 3, 4, false},
    };
    for (const CourtRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        // Looks for the host among the contacts and gets 0 if there is none; then the fixture's
        // own contact takes the part through the update below. Later rows find that contact again.
        int host = committed("SELECT IFNULL(MIN(_id), 0) FROM GameContact WHERE storyContactId = 5004;");
        if (host == 0) {
            host = contactId;
        }
        // The reputation goes back to 50 in each row, which the loss below is measured from.
        changeSave(rowFormat("UPDATE GameContact SET storyContactId = 5004, contactRep = 50 WHERE _id = %d;", host));
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        EXPECT_EQ(run->saves[0].skill, row.skill);
        EXPECT_GE(run->saves[0].opposition, 11);
        EXPECT_LE(run->saves[0].opposition, 20);
        const int hostLoss = 50 - committed(rowFormat("SELECT contactRep FROM GameContact WHERE _id = %d;", host));
        EXPECT_GE(hostLoss, row.hostLossLow);
        EXPECT_LE(hostLoss, row.hostLossHigh);
        // The report must name the very loss that was stored, so a second roll made just for the
        // text would be noticed.
        EXPECT_NE(resultTexts(run).find(rowFormat("We lost %d Reputation with her personally.", hostLoss)),
                  std::string::npos)
            << resultTexts(run);
        const KVMissionOutcome& after = run->getOutcome();
        // The case starts with some gain of its own, so what the save's snapshot already held is
        // subtracted to leave the part added afterwards.
        const int gain = after.forFactionRepGain - run->saves[0].before.forFactionRepGain;
        EXPECT_GE(gain, row.gainLow);
        EXPECT_LE(gain, row.gainHigh);
        EXPECT_GE(-after.againstFactionRepChange, row.againstLow);
        EXPECT_LE(-after.againstFactionRepChange, row.againstHigh);
        EXPECT_EQ(after.elapsedTurns, 10);
        // Losing the save does not fail the mission here, unlike on the trail.
        EXPECT_FALSE(after.missionFailed);
        EXPECT_EQ(after.usedNegotiate, row.negotiate);
        closeRun();
    }
}

TEST_F(CourtOutcomeTest, TheMerchantTheArbitersReturnAndTheHeiress) {
    // A failed save has different prices: at 4054 it fails the mission and takes 5 turns instead
    // of 3, at 5108 the mission goes on but the flag is stored.
    struct PalaceRow {
        int option;
        bool passes;
        int turns;  // 0: as the save saw them
        bool failed;
        int watched;  // rows of the flag 5127 afterwards
        const char* line;
        bool stealth;
    } const rows[] = {
        {4054, true, 3, false, 0, "justice will be swift and unforgiving", false},
        {4054, false, 5, true, 0, "usher us out of the palace", false},
        {5108, true, 0, false, 0, "shared our revelations with the heiress in secret", true},
        {5108, false, 0, false, 1, "the walls had ears", true},
    };
    // Cleared once and not per row, so the count adds up over the rows. The row that sets the flag
    // stands last; a row after it would still see it.
    changeSave("DELETE FROM GameState WHERE stateType = 5127;");
    for (const PalaceRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        EXPECT_EQ(run->saves[0].skill, row.option == 4054 ? 14 : 6);
        EXPECT_EQ(run->saves[0].attribute, row.option == 4054 ? 4 : 5);
        EXPECT_EQ(run->saves[0].opposition, 4);
        const KVMissionOutcome& after = run->getOutcome();
        // Option 4054 sets the turns outright, to 3 or 5; 5108 must leave them as the save saw
        // them.
        EXPECT_EQ(after.elapsedTurns, row.turns != 0 ? row.turns : run->saves[0].before.elapsedTurns);
        EXPECT_EQ(after.missionFailed, row.failed);
        EXPECT_EQ(after.usedStealth, row.stealth);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 5127;"), row.watched);
        EXPECT_NE(resultTexts(run).find(row.line), std::string::npos) << resultTexts(run);
        closeRun();
    }
    // The return is played without a save, so the forced pass has no effect on it.
    ForcedSaveRun* run = open(5006, true);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->saves.empty());
    // The setup's gain of 2 to 4 and the return's 4.
    EXPECT_GE(run->getOutcome().forFactionRepGain, 6);
    // The upper end is 4 from the setup and 4 from the return.
    EXPECT_LE(run->getOutcome().forFactionRepGain, 8);
    EXPECT_NE(resultTexts(run).find("we returned the arbiter safely to her court."), std::string::npos);
}
