// What the fixed story missions' options start, as the story check records
// them: the game's own outcomes run every way, so the block a bargain gives
// the step as its win and every fight a battle launches (ship or crew) is
// recorded for its option, and an option whose outcome leaves its fight to
// the common outcome, or only rolls, starts nothing.
#include <set>
#include <string>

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
        default:
            names.insert("other " + id);
        }
        if (!start.needs.empty()) names.insert("needs on " + id);
    }
    return names;
}

}  // namespace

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
    };
    StoryOutcomeRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(startNames(recorder.startsOf(c.option)), c.starts);
    }
}
