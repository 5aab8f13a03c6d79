// Story steps: the prince's bargain and its price by the captain's
// Charisma, the arena approaches and their failures, the scripted battles
// (which fights each writes, which it links to the step, and whether the
// common outcome follows), and the corruption case.
#include <string>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "engine/CCArray.h"
#include "MissionRunStage.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// Plays story options on a run with forced saves and compares the outcome, the text, the ship's
// log and the pending fights with a table row for each case. Most tests use open(), which plays
// the option at once, so the captain, contacts and zone have to be prepared before it. The battle
// tests call startCase() themselves to see whether the common outcome follows, and the pirate
// compound is also played through resolveApproach() to see that outcome carried out. Counts of log
// entries and fights are taken beforehand and compared as differences, since earlier rows leave
// theirs behind.
class StoryStepOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        friendlyCases = true;
    }
    // The step's own action is the option being played, so each case runs on a step of its own
    // kind.
    ForcedSaveRun* open(int option, bool passes) { return openCase(1100, {{1, option, 2000}}, option, passes); }
};

}  // namespace

TEST_F(StoryStepOutcomeTest, ThePrincesBargainCostsByTheCaptainsCharisma) {
    // On a pass the prices follow 45000 plus 50 for each point of Charisma: 20 gives 46000 and 30
    // gives 46500. A failed save at Charisma 0 pays 50000. Option 1102 rolls nothing and costs
    // nothing, so its passes value has no effect.
    struct BargainRow {
        int option;
        bool passes;
        int charisma;
        int moneyDelta;
        int winBlock;
        int repLow;  // the against-faction change after
        int repHigh;
        bool rolls;
        bool negotiate;
    } const rows[] = {
        {1101, true, 0, -45000, 118, -10, -6, true, true},  {1101, true, 20, -46000, 118, -10, -6, true, true},
        {1101, true, 30, -46500, 118, -10, -6, true, true}, {1101, false, 0, -50000, 118, -10, -6, true, true},
        {1102, true, 50, 0, 119, 7, 12, false, false},
    };
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    for (const BargainRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d charisma %d", row.option, row.passes, row.charisma));
        // Set before open(), because the price is worked out while the option is played.
        captain->setAttCharisma(row.charisma);
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->saves.size(), row.rolls ? 1u : 0u);
        if (row.rolls) {
            EXPECT_EQ(run->saves[0].skill, 15);
            EXPECT_EQ(run->saves[0].attribute, 5);
            EXPECT_GE(run->saves[0].opposition, 11);
            EXPECT_LE(run->saves[0].opposition, 20);
            // The text shows the price as a positive amount, while the outcome holds it as a
            // negative change.
            EXPECT_NE(resultTexts(run).find(formatMoney(-row.moneyDelta)), std::string::npos) << resultTexts(run);
        }
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_EQ(after.moneyDelta, row.moneyDelta);
        // The win block follows the option and not the save: 1101 leads to 118 even when the save
        // fails, and 1102 to 119.
        EXPECT_EQ(run->getMissionStep()->getWinBlockId(), row.winBlock);
        EXPECT_GE(after.againstFactionRepChange, row.repLow);
        EXPECT_LE(after.againstFactionRepChange, row.repHigh);
        // A failed save makes the bargain dearer but does not lose the mission.
        EXPECT_FALSE(after.missionFailed);
        EXPECT_EQ(after.usedNegotiate, row.negotiate);
        closeRun();
    }
}

TEST_F(StoryStepOutcomeTest, TheArenaApproachesAndTheirFailures) {
    // A skill of -1 rolls the contact's influence, with the bonus as its dice: the contact of
    // standing brings 20. A skill of 0 marks the row where no save is made.
    struct ArenaRow {
        int option;
        bool passes;
        bool contact;  // a local contact of standing
        int skill;     // 0: no save
        int attribute;
        int opposition;
        int bonus;
        int moneyDelta;
        const char* line;
        const char* title;  // null: no entry
        const char* test;
        bool negotiate;
        bool stealth;
        bool intimidate;
    } const rows[] = {
        {2215, true, true, -1, 5, 4, 20, 0, "is well respected here", nullptr, nullptr, true, false, false},
        {2215, false, true, -1, 5, 4, 20, 0, "our contact's Influence shook the security team ...",
         "Negotiation at checkpoint failed during mission", "Mission Test: Contact's Influence and Charisma", true,
         false, false},
        {2215, true, false, 0, 0, 0, 0, 0, "", nullptr, nullptr, false, false, false},
        {2216, true, false, 6, 2, 4, 0, 0, "too busy watching the carnival atmosphere", nullptr, nullptr, false, true,
         false},
        {2216, false, false, 6, 2, 4, 0, 0, "we slipped past the security team ...",
         "Failed attempt to reach pit fighting arena", "Mission Test: Stealth Skill and Quickness", false, true, false},
        {2217, true, false, 15, 5, 2, 0, -8000, "happy to take our lucrative bribe", nullptr, nullptr, true, false,
         false},
        {2217, false, false, 15, 5, 2, 0, -8000, "At first the bribe attempt seems to work ...",
         "Failed attempt to reach pit fighting arena", "Mission Test: Negotiate Skill and Charisma", true, false,
         false},
        {2218, false, false, 16, 1, 4, 0, 0, "we cowed the security officer ...",
         "Failed attempt to reach pit fighting arena", "Mission Test: Intimidate Skill and Strength", false, false,
         true},
    };
    for (const ArenaRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d contact %d", row.option, row.passes, row.contact));
        // The order matters: all contacts of the zone drop to 0 first, then the chosen one is
        // raised to 30. The other way round, the first update would wipe out the second. Rows
        // without a contact leave the whole zone at 0, so no contact of standing remains from the
        // row before.
        changeSave(
            rowFormat("UPDATE GameContact SET contactRep = 0 WHERE mapZoneId = %d;"
                      "UPDATE GameContact SET contactRep = %d WHERE _id = %d;",
                      zoneId, row.contact ? 30 : 0, contactId));
        const size_t posted = map->hudEntries.size();
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        const KVMissionOutcome& after = run->getOutcome();
        // Without a contact of standing, option 2215 does nothing: no save, no lines, and no
        // mission lost.
        if (row.skill == 0) {
            EXPECT_TRUE(run->saves.empty());
            EXPECT_EQ(run->getResultLines()->count(), 0u);
        } else {
            ASSERT_EQ(run->saves.size(), 1u);
            EXPECT_EQ(run->saves[0].skill, row.skill);
            EXPECT_EQ(run->saves[0].attribute, row.attribute);
            EXPECT_EQ(run->saves[0].opposition, row.opposition);
            EXPECT_EQ(run->saves[0].bonus, row.bonus);
        }
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        // The condition also protects the call inside, since getLocalContact() is dereferenced and
        // a contact is set up only in such rows.
        if (row.option == 2215 && row.passes && row.contact) {
            EXPECT_NE(lines.find(rowFormat("The %s bids you to visit again.", run->getLocalContact()->title().c_str())),
                      std::string::npos)
                << lines;
        }
        EXPECT_EQ(after.missionFailed, !row.passes);
        // The bribe of option 2217 is paid whatever the save gives, so both of its rows expect
        // -8000.
        EXPECT_EQ(after.moneyDelta, row.moneyDelta);
        // A row without a title expects no log entry and no reputation change. A failed approach
        // costs 3 or 4 reputation and posts one entry naming the test that was rolled.
        if (row.title == nullptr) {
            EXPECT_EQ(map->hudEntries.size(), posted);
            EXPECT_EQ(after.againstFactionRepChange, 0);
        } else {
            EXPECT_NE(lines.find("security forces descend on the location."), std::string::npos) << lines;
            EXPECT_GE(after.againstFactionRepChange, -4);
            EXPECT_LE(after.againstFactionRepChange, -3);
            // Fatal, because back() on an empty list is undefined and an older entry would
            // otherwise be compared by mistake.
            ASSERT_EQ(map->hudEntries.size(), posted + 1);
            EXPECT_EQ(map->hudEntries.back()->getLogEntry(), row.title);
            EXPECT_EQ(map->hudEntries.back()->getSubtitle(), row.test);
        }
        // The flags tell which approach was tried, not whether it worked: 2216 counts as stealth
        // on a pass and on a failure.
        EXPECT_EQ(after.usedNegotiate, row.negotiate);
        EXPECT_EQ(after.usedStealth, row.stealth);
        EXPECT_EQ(after.usedIntimidate, row.intimidate);
        closeRun();
    }
}

// Each battle writes its fights (linking only the first to the step), and
// only those that leave the screen to the common outcome return to it.
TEST_F(StoryStepOutcomeTest, ScriptedBattlesWriteTheirFights) {
    // created and against describe the outcome after startCase(). Option 1302 writes three crew
    // fights, links one and still leaves created false, because that flag is set only in the rows
    // that go on to the common outcome.
    struct BattleRow {
        int option;
        int crewFights;
        int shipFights;
        int linked;
        bool commonOutcome;
        bool created;
        int against;  // after the case
    } const rows[] = {
        {1103, 0, 1, 1, false, false, 0}, {1302, 3, 0, 1, false, false, 0}, {2002, 2, 0, 1, false, false, 0},
        {3105, 1, 0, 1, true, true, -10}, {3213, 1, 0, 1, true, true, 0},   {3214, 2, 0, 1, true, true, 0},
    };
    for (const BattleRow& row : rows) {
        SCOPED_TRACE(row.option);
        const int before = lastPendingId();
        const std::vector<int> steps = addMission(1100, {{1, row.option, 2000}});
        ForcedSaveRun* run = openForcedRun(steps[0], true);
        ASSERT_NE(run, nullptr);
        // Has to come before startCase(), so that the case is played with the friendly locale
        // already in force.
        run->setFriendlyLocale(true);
        EXPECT_EQ(run->startCase(row.option), row.commonOutcome);
        EXPECT_EQ(pendingSince(before, 2), row.crewFights);
        EXPECT_EQ(pendingSince(before, 1), row.shipFights);
        EXPECT_EQ(pendingSince(before, 2, steps[0]) + pendingSince(before, 1, steps[0]), row.linked);
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_EQ(after.crewCombatCreated, row.created);
        // Time and reputation are compared only where the common outcome follows; for the other
        // battles the table's against value is not checked.
        if (row.commonOutcome) {
            EXPECT_TRUE(after.startCrewCombat);
            EXPECT_EQ(after.elapsedTurns, 1);
            EXPECT_EQ(after.againstFactionRepChange, row.against);
        }
        // This tests the crew battles. Option 1103 writes a ship fight and meets the condition
        // through that alone.
        EXPECT_TRUE(run->isCombatLaunched() || row.shipFights > 0);
        leaveRun(run);
    }
}

// The pirate compound: the common outcome creates the fight against the
// story's captain, links it to the step and closes the screen.
TEST_F(StoryStepOutcomeTest, ThePirateCompoundLeavesTheFightToTheCommonOutcome) {
    // The first half stops after startCase() to see what the case hands over: an enemy and a
    // promise of combat, with no fight created yet.
    const std::vector<int> steps = addMission(1100, {{1, 1203, 2000}});
    ForcedSaveRun* run = openForcedRun(steps[0], true);
    ASSERT_NE(run, nullptr);
    run->setFriendlyLocale(true);
    ASSERT_TRUE(run->startCase(1203));
    const KVMissionOutcome& after = run->getOutcome();
    EXPECT_TRUE(after.startCrewCombat);
    EXPECT_FALSE(after.crewCombatCreated);
    EXPECT_TRUE(after.closeAfterCombat);
    EXPECT_EQ(after.crewEnemyType, 2);
    EXPECT_EQ(after.crewEnemyFactionId, 2);
    EXPECT_EQ(after.crewEnemyName, "Captain Murro Vask");
    EXPECT_EQ(after.elapsedTurns, 1);
    EXPECT_GE(after.againstFactionRepChange, -8);
    EXPECT_LE(after.againstFactionRepChange, -5);
    leaveRun(run);

    // The second half takes a fresh step and plays the approach in full. The fight id is noted
    // just before, so the fight counted at the end comes from this run.
    const std::vector<int> again = addMission(1100, {{1, 1203, 2000}});
    const int before = lastPendingId();
    KVZoneMissionRun* whole = openRun(again[0]);
    ASSERT_NE(whole, nullptr);
    whole->resolveApproach(1203);
    // Gives the screen time to close. Afterwards the run's pointer is only compared and not
    // dereferenced, as the screen may be gone.
    advance(0.5f);
    EXPECT_NE(topScreen(), whole);
    EXPECT_EQ(pendingSince(before, 2, again[0]), 1);
}

TEST_F(StoryStepOutcomeTest, TheCorruptionCaseTakesItsOwnTime) {
    struct CaseRow {
        bool passes;
        int turns;
        const char* line;
    } const rows[] = {
        {true, 3, "A trade minister assures us"},
        {false, 5, "influence is stronger than we thought"},
    };
    // The zone's economic rating is the opposition of the save: 7 here gives the 7 expected below.
    // It has to be set before the case is opened.
    changeGalaxy(rowFormat("UPDATE MapZone SET econRating = 7 WHERE _id = %d;", zoneId));
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.passes);
        const size_t posted = map->hudEntries.size();
        ForcedSaveRun* run = open(4053, row.passes);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        EXPECT_EQ(run->saves[0].opposition, 7);
        const KVMissionOutcome& after = run->getOutcome();
        // The time depends on the save, 3 turns on a pass and 5 on a failure, where the battles
        // above take 1.
        EXPECT_EQ(after.elapsedTurns, row.turns);
        EXPECT_EQ(after.missionFailed, !row.passes);
        EXPECT_TRUE(after.usedNegotiate);
        EXPECT_NE(resultTexts(run).find(row.line), std::string::npos) << resultTexts(run);
        // A failure posts one log entry and a pass none, so the newest entry is read only in the
        // failing row.
        EXPECT_EQ(map->hudEntries.size(), posted + (row.passes ? 0 : 1));
        if (!row.passes) {
            EXPECT_EQ(map->hudEntries.back()->getSubtitle(), "Mission Test: Negotiate Skill and Charisma");
            EXPECT_GE(after.againstFactionRepChange, -4);
            EXPECT_LE(after.againstFactionRepChange, -3);
        }
        closeRun();
    }
}
