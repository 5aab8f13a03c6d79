// The options a story step offers, as the story check records them: the
// game's own step rows listed every way, so a row offered only while a flag
// is set or missing, while the captain can pay or while the zone has a
// contact of ours is offered, and a row of no option offers none.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStepRowsRecorder.h"

TEST(StoryStepRowsRecorderTest, EachActionOffersTheOptionsOfEveryWayItsRowsCanGo) {
    struct Case {
        const char* what;
        int action;
        std::set<int> options;
    };
    const Case cases[] = {
        {"the funds row, or the row of no option while they lack", 1101, {1101, 1102}},
        {"the influence row only where the zone has a contact of ours", 2214, {2215, 2216, 2217, 2218}},
        {"a row while a flag is missing and another while it is set", 4206, {4204, 4205}},
        {"the people's battle by the action's own number", 6603, {6603}},
        {"no story action", 17, {}},
    };
    StoryStepRowsRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> tested;
        EXPECT_EQ(recorder.optionsOf(c.action, tested), c.options);
    }
}

// An option offered only while a flag is set (or missing) needs it: the
// outcome it starts is reached only where that holds.
TEST(StoryStepRowsRecorderTest, AnOptionNeedsTheFlagsOfTheWaysThatOfferIt) {
    struct Case {
        const char* what;
        int action;
        int option;
        std::set<std::vector<int>> needs;
    };
    const Case cases[] = {
        {"the vault's way past the pirates while they are cleared", 4206, 4204, {{4202}}},
        {"the vault's way in while they still hold it", 4206, 4205, {{-4202}}},
        {"a row of no flag", 2214, 2216, {{}}},
    };
    StoryStepRowsRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> tested;
        recorder.optionsOf(c.action, tested);
        ASSERT_EQ(recorder.offerNeeds().count(c.option), 1u);
        EXPECT_EQ(recorder.offerNeeds().at(c.option), c.needs);
    }
}
