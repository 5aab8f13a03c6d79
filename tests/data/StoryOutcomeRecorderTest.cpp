// What the story steps' options start, as the story check records them: the
// game's own outcomes run every way, so the block a bargain gives the step
// as its win, every fight a battle launches (ship or crew, on the ways of a
// save passed or failed and of either mission), the flag a failed save sets
// and the era event a battle runs are recorded for its option, and an
// option whose outcome leaves its fight to the common outcome, or only
// rolls or puts the crew at risk, starts nothing. An outcome written
// another way (its fights named as constants, launched through a helper of
// another name, or from a table) starts the same fights.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryOutcomeRecorder.h"

namespace {

// "block 118 on the win", "crew fight 5", "ship fight 4".
std::set<std::string> startNames(const std::set<CodeStart>& starts) {
    std::set<std::string> names;
    for (const CodeStart& start : starts) {
        const std::string id = std::to_string(start.node.id);
        switch (start.node.kind) {
        case StoryNodeKind::Block:
            names.insert("block " + id + (start.place == StoryPlace::MissionWin ? " on the win" : " elsewhere"));
            break;
        case StoryNodeKind::CrewFight:
            names.insert("crew fight " + id);
            break;
        case StoryNodeKind::ShipFight:
            names.insert("ship fight " + id);
            break;
        case StoryNodeKind::Flag:
            names.insert("flag " + id);
            break;
        case StoryNodeKind::Code:
            names.insert("code " + id + " with " + std::to_string(start.node.arg));
            break;
        default:
            names.insert("other " + id);
        }
        if (!start.needs.empty()) names.insert("needs on " + id);
    }
    return names;
}

// The brood raid's assault as the raid's outcomes write it: its three crew
// fights by number.
bool assaultWithNumbers(KVStoryOutcomePort& run, int) {
    run.launchCrewCombat(45, false, true);
    run.launchCrewCombat(46, false, false);
    run.launchCrewCombat(41, true, false);
    return true;
}

// The same fights named as the constants of a class.
struct BroodAssault {
    static constexpr int kVanguardFight = 45;
    static constexpr int kSwarmFight = 46;
    static constexpr int kHiveFight = 41;
};

bool assaultWithNamedFights(KVStoryOutcomePort& run, int) {
    run.launchCrewCombat(BroodAssault::kVanguardFight, false, true);
    run.launchCrewCombat(BroodAssault::kSwarmFight, false, false);
    run.launchCrewCombat(BroodAssault::kHiveFight, true, false);
    return true;
}

// The launch wrapped in a helper of another name.
void startStoryCrewFight(KVStoryOutcomePort& run, int fight, bool last) {
    run.launchCrewCombat(fight, last, !last);
}

bool assaultThroughARenamedLaunch(KVStoryOutcomePort& run, int) {
    startStoryCrewFight(run, 45, false);
    startStoryCrewFight(run, 46, false);
    startStoryCrewFight(run, 41, true);
    return true;
}

bool assaultFromATable(KVStoryOutcomePort& run, int) {
    const std::vector<int> fights = {45, 46, 41};
    for (int fight : fights) run.launchCrewCombat(fight, fight == fights.back(), fight == fights.front());
    return true;
}

// The crew fights among the names of what was started.
std::set<std::string> crewFights(const std::set<std::string>& names) {
    std::set<std::string> fights;
    for (const std::string& name : names) {
        if (name.rfind("crew fight ", 0) == 0) fights.insert(name);
    }
    return fights;
}

}  // namespace

TEST(StoryOutcomeRecorderTest, AnOutcomeWrittenAnotherWayStartsTheSameFights) {
    StoryOutcomeRecorder recorder;
    const std::set<std::string> raid = crewFights(startNames(recorder.startsOf(9033)));
    EXPECT_EQ(raid, (std::set<std::string>{"crew fight 41", "crew fight 45", "crew fight 46"}));
    for (StoryOutcomeRecorder::Resolve written :
         {&assaultWithNumbers, &assaultWithNamedFights, &assaultThroughARenamedLaunch, &assaultFromATable}) {
        EXPECT_EQ(startNames(recorder.startsOf(written, 9033)), raid);
    }
}

TEST(StoryOutcomeRecorderTest, EachOptionStartsWhatItsOutcomeDoesOnEveryWay) {
    struct Case {
        int option;
        std::set<std::string> starts;
    };
    const Case cases[] = {
        {1101, {"block 118 on the win"}},
        {1102, {"block 119 on the win"}},
        {1103, {"ship fight 4"}},
        {1302, {"crew fight 5", "crew fight 6", "crew fight 7"}},
        {2002, {"crew fight 11", "crew fight 12"}},
        {3105, {"crew fight 38"}},
        {3213, {"crew fight 44"}},
        {3214, {"crew fight 42", "crew fight 43"}},
        {1203, {}},
        {2215, {}},
        {4053, {}},
        // The landing field's defenders caught off guard, or alarmed with
        // the alarm's flag.
        {5407, {"crew fight 33", "crew fight 14", "flag 5422"}},
        {5409, {"crew fight 14"}},
        {4203, {"crew fight 29"}},
        {4204, {"crew fight 31"}},
        {5131, {"ship fight 17", "ship fight 18"}},
        {6604, {"ship fight 6"}},
        {9033, {"code 9036 with 0", "crew fight 41", "crew fight 45", "crew fight 46"}},
        {5122, {}},
        // The heiress watched after a failed secret meeting.
        {5108, {"flag 5127"}},
        {5103, {}},
        // The witness handed to the small team: met, then ambushed by the
        // assassins or found dead without a fight.
        {5320, {"flag 5349", "flag 5351", "crew fight 13", "block 5323 on the win"}},
        {5323, {"flag 5349", "flag 5350", "crew fight 13", "block 5323 on the win"}},
        {8023, {"crew fight 18"}},
        {6022, {}},
        // The bunker's droids, fought by the vault's door or after the
        // prisoner slips away, apart from the step; the interrogation and
        // the trap runs start nothing, whoever lives or dies.
        {2030, {"crew fight 39"}},
        {2037, {"crew fight 39"}},
        {2038, {"crew fight 40"}},
        {2032, {}},
        {2033, {}},
    };
    StoryOutcomeRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(startNames(recorder.startsOf(c.option)), c.starts);
    }
}
