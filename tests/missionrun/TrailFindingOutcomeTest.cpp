// Trail-finding and intel-gathering steps: each search's test and what a
// pass reveals, what a failure costs, the failures that end in a crew fight
// (always, or on a coin), the bribe that is paid either way, and the
// informants each search names.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "engine/CCArray.h"
#include "MissionRunStage.h"
#include "models/GameRandom.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// The expected lines in the tables below spell this name out, so a new name here means editing
// those literals too.
const char* const kTrailTarget = "Kesh Varro";
// Starts with "that" because the results splice it in after "we've learned". The tables hold %s in
// its place, so this text can change without touching them.
const char* const kTrailFinding = "that he fled to Orsa Station";

class TrailFindingOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        // A fatal failure while opening the game ends SetUp here, so the UPDATE is not run on a
        // game that did not open.
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        // Government 3, military 4, spice 6, law 5: the oppositions differ.
        changeGalaxy(rowFormat("UPDATE MapZone SET spiceRating = 6, lawType = 5 WHERE _id = %d;", zoneId));
    }
    // Builds a one-step case and forces its save to pass or fail as asked. Callers check the
    // result for null before they use it, and close the run before opening the next.
    ForcedSaveRun* open(int option, bool passes) {
        // The 1000 is the step's payment: the bribe of a quarter comes out as the 250 that the
        // tests expect.
        RunSegment segment{1, 700, 1000};
        segment.desc = kTrailTarget;
        segment.stepDesc = kTrailFinding;
        return openCase(12, {segment}, option, passes);
    }
};

}  // namespace

TEST_F(TrailFindingOutcomeTest, EachSearchRollsItsTestAndAPassRevealsTheFinding) {
    struct SearchRow {
        int option;
        int skill;
        int attribute;
        // The 6 of options 720, 723 and 725 equals the spice rating set in SetUp, and the 5 of 724
        // equals its law. With equal ratings a search that read the wrong one would still pass.
        int opposition;
        // Shifts the whole range of turns: 706 adds 3, so its save must come after 8 to 12 turns
        // instead of 5 to 9.
        int turnsBefore;  // added before the save
        int lossLow;      // Rep lost with the against-faction on a pass
        int lossHigh;
        int forGainLow;  // Rep gained with the for-faction on a pass
        int forGainHigh;
        const char* line;  // null: no line of its own
        bool intimidate;
        bool stealth;
    } const rows[] = {
        {706, 6, 2, 4, 3, 0, 0, 3, 4, nullptr, false, true},
        {707, 11, 4, 3, 2, 0, 0, 3, 4, nullptr, false, true},
        {720, 15, 5, 6, 0, 3, 4, 0, 0, "Between loose lips at the spice hall, we've learned %s.", true, false},
        {721, 16, 1, 4, 0, 5, 8, 0, 0, "It turns out Kesh Varro did not stay long here.", true, false},
        {722, 11, 4, 4, 0, 3, 4, 0, 0, "we dug up what we needed about Kesh Varro's movements", false, false},
        {723, 6, 2, 6, 0, 0, 0, 0, 0, "illegal records, we've learned %s.", false, true},
        {724, 16, 3, 5, 0, 5, 8, 0, 0, "what we needed to know about Kesh Varro quickly", true, false},
        {725, 11, 4, 6, 0, 0, 0, 0, 0, "illegal surveillance data, we've learned %s.", false, false},
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.option);
        ForcedSaveRun* run = open(row.option, true);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        // Refers into the run's own list, so the checks that read it all stand before closeRun().
        const ForcedSaveRun::Save& save = run->saves[0];
        EXPECT_EQ(save.skill, row.skill);
        EXPECT_EQ(save.attribute, row.attribute);
        EXPECT_EQ(save.opposition, row.opposition);
        EXPECT_EQ(save.bonus, 0);
        const KVMissionOutcome& after = run->getOutcome();
        // The setup's 5 to 9 turns and what the case adds before the save.
        EXPECT_GE(save.before.elapsedTurns, 5 + row.turnsBefore);
        EXPECT_LE(save.before.elapsedTurns, 9 + row.turnsBefore);
        // A pass adds no turns after the save, unlike most failures, which add five.
        EXPECT_EQ(after.elapsedTurns, save.before.elapsedTurns);
        // The change falls as Rep is lost, so before minus after is positive: a change from 0 to
        // -4 is a loss of 4, within 720's 3 to 4. The gain below is subtracted the other way round
        // because it rises.
        const int loss = save.before.againstFactionRepChange - after.againstFactionRepChange;
        EXPECT_GE(loss, row.lossLow);
        EXPECT_LE(loss, row.lossHigh);
        const int gain = after.forFactionRepGain - save.before.forFactionRepGain;
        EXPECT_GE(gain, row.forGainLow);
        EXPECT_LE(gain, row.forGainHigh);
        EXPECT_FALSE(after.missionFailed);
        EXPECT_FALSE(after.startCrewCombat);
        EXPECT_EQ(after.usedIntimidate, row.intimidate);
        EXPECT_EQ(after.usedStealth, row.stealth);
        EXPECT_FALSE(after.usedNegotiate);
        const std::string lines = resultTexts(run);
        if (row.line == nullptr) {
            // Only the save's own two lines.
            EXPECT_EQ(run->getResultLines()->count(), 2u) << lines;
        } else {
            // The row's line is used as a format. 720 becomes "we've learned that he fled to Orsa
            // Station."; lines such as 721's have no %s and are searched for as they stand.
            EXPECT_NE(lines.find(rowFormat(row.line, kTrailFinding)), std::string::npos) << lines;
            // Needed for 721, 722 and 724, whose expected lines lack the finding: they must still
            // reveal it somewhere in the results.
            EXPECT_NE(lines.find(kTrailFinding), std::string::npos) << lines;
        }
        // The bribe of 720 is a quarter of the step's payment.
        EXPECT_EQ(after.moneyDelta, row.option == 720 ? -250 : 0);
        closeRun();
    }
}

// A failure fails the mission and posts its entry; some end in a crew fight
// against the step's enemy, 722 and 725 only when a coin says so.
TEST_F(TrailFindingOutcomeTest, AFailureFailsTheMissionAndSomeEndInAFight) {
    // Coin rows use both the quiet and the fight columns. Never and Always rows fill just the half
    // that can happen and leave the other at zero.
    enum Fight { Never, Always, Coin };
    struct FailRow {
        int option;
        Fight fight;
        int enemyType;
        int quietLossLow;
        int quietLossHigh;
        int fightLossLow;
        int fightLossHigh;
        const char* quietLine;
        const char* fightLine;
        // Null when the failure posts no entry, as for 706; the test then checks that the entry
        // count did not move.
        const char* title;
        const char* test;
    } const rows[] = {
        {706, Never, 0, 3, 4, 0, 0, "", "", nullptr, nullptr},
        {720, Never, 0, 3, 4, 0, 0, "Mouths locked shut whenever we asked about Kesh Varro.", "",
         "Failed attempt to pick up Kesh Varro's trail", "Mission Test: Negotiate Skill and Charisma"},
        {721, Never, 0, 5, 8, 0, 0, "our hopes of finding Kesh Varro's trail have dried up", "",
         "Failed attempt to pick up Kesh Varro's trail", "Mission Test: Intimidate Skill and Strength"},
        {722, Coin, 1, 3, 4, 5, 8, "A close call with a security team at a starport",
         "a security team suddenly has us surrounded", "Failed attempt to pick up Kesh Varro's trail",
         "Mission Test: Electronics Skill and Wisdom"},
        {723, Always, 3, 0, 0, 3, 4, "", "Caught red handed inside a local criminal safehouse",
         "Failed attempt to gain intel", "Mission Test: Stealth Skill and Quickness"},
        {724, Never, 0, 5, 8, 0, 0, "our hopes of learning about Kesh Varro have dried up", "",
         "Failed attempt to gain intel", "Mission Test: Intimidate Skill and Fortitude"},
        {725, Coin, 3, 0, 0, 3, 4, "A close call with a roving band of thugs",
         "a band of local thugs materialized around the compromised terminal", "Failed attempt to gain intel",
         "Mission Test: Electronics Skill and Wisdom"},
    };
    for (const FailRow& row : rows) {
        // An outcome the row rules out counts as seen from the start, so the loop waits only for
        // the ones that can happen.
        bool sawFight = row.fight == Never;
        bool sawQuiet = row.fight == Always;
        // Stops once both outcomes are seen. A Never or Always row that behaves needs a single
        // run; a Coin row that is quiet on seed 1 and fights on seed 2 stops after two, and has 40
        // seeds at most.
        for (int seed = 1; seed <= 40 && (!sawFight || !sawQuiet || seed == 1); ++seed) {
            SCOPED_TRACE(rowFormat("option %d seed %d", row.option, seed));
            // Set before the case opens, so that its draws repeat from one test run to the next.
            setRandomSeed(seed * 7919);
            // Taken before the case opens, since the failure posts its entry while the case runs.
            const size_t posted = map->hudEntries.size();
            ForcedSaveRun* run = open(row.option, false);
            ASSERT_NE(run, nullptr);
            ASSERT_EQ(run->saves.size(), 1u);
            const KVMissionOutcome& before = run->saves[0].before;
            const KVMissionOutcome& after = run->getOutcome();
            EXPECT_TRUE(after.missionFailed);
            // A failed search costs five more turns after the save, except 706, which costs none.
            EXPECT_EQ(after.elapsedTurns, before.elapsedTurns + (row.option == 706 ? 0 : 5));
            const bool fight = after.startCrewCombat;
            sawFight = sawFight || fight;
            sawQuiet = sawQuiet || !fight;
            // Coin rows accept either ending. For the others the fight must match the row: a Never
            // row that fights compares true with false and fails.
            EXPECT_TRUE(row.fight == Coin || fight == (row.fight == Always));
            const int loss = before.againstFactionRepChange - after.againstFactionRepChange;
            // The Rep range depends on how this run ended: 722 loses 3 to 4 when quiet but 5 to 8
            // when it comes to a fight.
            EXPECT_GE(loss, fight ? row.fightLossLow : row.quietLossLow);
            EXPECT_LE(loss, fight ? row.fightLossHigh : row.quietLossHigh);
            if (fight) {
                EXPECT_EQ(after.crewEnemyType, row.enemyType);
                EXPECT_EQ(after.crewEnemyFactionId, 3);
            }
            const std::string lines = resultTexts(run);
            EXPECT_NE(lines.find(fight ? row.fightLine : row.quietLine), std::string::npos) << lines;
            if (row.title == nullptr) {
                EXPECT_EQ(map->hudEntries.size(), posted);
            } else {
                // Exactly one new entry also means the list is not empty, which back() below
                // relies on.
                ASSERT_EQ(map->hudEntries.size(), posted + 1);
                EXPECT_EQ(map->hudEntries.back()->getLogEntry(), row.title);
                EXPECT_EQ(map->hudEntries.back()->getSubtitle(), row.test);
            }
            closeRun();
        }
        EXPECT_TRUE(sawFight && sawQuiet) << row.option;
    }
}

// The spice-hall bribe names one of its four informants, the threats one of
// their five; the bribe is paid on a failure too.
TEST_F(TrailFindingOutcomeTest, EachSearchNamesItsOwnInformants) {
    // The sets overlap but differ: "cargo hauler" belongs only to the bribe, "spice tender" and
    // "performer" only to the threats. The rows point at these sets, so they are declared first.
    const std::set<std::string> four = {"starport mech", "dockmaster", "entertainer", "cargo hauler"};
    const std::set<std::string> five = {"starport mech", "spice tender", "entertainer", "performer", "dockmaster"};
    struct InformantRow {
        int option;
        const char* before;
        const char* after;
        const std::set<std::string>* words;
    } const rows[] = {
        {720, "bribe to get a ", " talking", &four},
        {721, "cowed a ", " into talking", &five},
        {724, "cowed a ", " into talking", &five},
    };
    for (const InformantRow& row : rows) {
        std::set<std::string> seen;
        for (int seed = 1; seed <= 16; ++seed) {
            SCOPED_TRACE(rowFormat("option %d seed %d", row.option, seed));
            setRandomSeed(seed);
            ForcedSaveRun* run = open(row.option, true);
            ASSERT_NE(run, nullptr);
            const std::string lines = resultTexts(run);
            const size_t start = lines.find(row.before);
            ASSERT_NE(start, std::string::npos) << lines;
            // The word is what lies between the two markers. In "cowed a dockmaster into talking"
            // the first marker is 8 characters long, so the word starts 8 after it and ends where
            // " into talking" begins. The blanks in the markers keep it trimmed.
            const size_t wordStart = start + std::string(row.before).size();
            // Searching from the word's start skips any earlier match of the closing marker.
            const size_t end = lines.find(row.after, wordStart);
            ASSERT_NE(end, std::string::npos) << lines;
            const std::string word = lines.substr(wordStart, end - wordStart);
            EXPECT_EQ(row.words->count(word), 1u) << word;
            seen.insert(word);
            closeRun();
        }
        // Three different words in 16 seeds show that the choice varies, without requiring that
        // every informant be drawn.
        EXPECT_GE(seen.size(), 3u) << row.option;
    }
    // The same 250 is gone as on a pass, so the payment does not depend on the save.
    ForcedSaveRun* run = open(720, false);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getOutcome().moneyDelta, -250);
}
