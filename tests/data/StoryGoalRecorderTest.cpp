// What the mission factory does for a contact's story goal, as the story
// check records it: the game's own goal rows run every way, so each mission a
// die, a coin, a roll or a pick can offer is offered, a mission offered once
// needs its offer flag absent, and an arc's end written once its counter has
// passed its offers needs the counter it follows.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StoryGoalRecorder.h"
#include "game/missions/KVStoryGoalMissions.h"

namespace {

// "mission M needs F..." or "flag F needs F...", one a line.
std::string goalStartsText(int goal) {
    for (const KVStoryGoalMissions::Row& row : KVStoryGoalMissions::rows()) {
        if (row.goal != goal) continue;
        StoryGoalRecorder recorder;
        std::set<int> tested;
        std::string text;
        for (const CodeStart& start : recorder.startsOf(row, tested)) {
            text += std::string(start.node.kind == StoryNodeKind::Mission ? "mission " : "flag ") +
                    std::to_string(start.node.id) + " needs";
            for (int flag : start.needs) text += " " + std::to_string(flag);
            text += "\n";
        }
        return text;
    }
    return "no row";
}

}  // namespace

TEST(StoryGoalRecorderTest, EachGoalOffersEveryMissionItCanDrawAndWritesItsFlagsOnTheirWays) {
    struct Case {
        int goal;
        const char* starts;
    };
    const Case cases[] = {
        // A die of four: its last two faces give the same mission.
        {2081, "mission 900 needs\nmission 901 needs\nmission 902 needs\n"},
        // Each mission once, by the flag of its offer, among those left.
        {5010,
         "mission 5112 needs -5063\nmission 5113 needs -5064\nmission 5114 needs -5065\nmission 5115 needs -5066\n"
         "flag 5063 needs\nflag 5064 needs\nflag 5065 needs\nflag 5066 needs\n"},
        // A coin for eight counted offers, then the arc's end.
        {6022, "mission 6020 needs\nmission 6021 needs\nflag 6083 needs\nflag 6085 needs 6083\n"},
        // The first offer marked, a weighted roll after it.
        {8015,
         "mission 643 needs 8015\nmission 644 needs 8015\nmission 645 needs 8015\nmission 646 needs 8015\n"
         "mission 647 needs 8015\nmission 648 needs 8015\nmission 649 needs 8015\nmission 650 needs -8015\n"
         "mission 651 needs 8015\nflag 8015 needs\n"},
        // Sides taken only: no mission, no flag.
        {5012, ""},
        {1, "no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        EXPECT_EQ(goalStartsText(c.goal), c.starts);
    }
}
