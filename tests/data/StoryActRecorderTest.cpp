// What the captain's acts start, as the story check records them: each rule
// run every way, so a state a mission's acceptance writes by another's test
// needs that test's answer, a state it takes away on one branch only is not
// taken away by the act, a block it plants waits at each place it is
// planted, and the exploration's dig starts its mission and block only while
// the dig's state is absent.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StoryActRecorder.h"
#include "models/KVStoryIds.h"

namespace {

// "flag 5321 needs 5322", "block 5230 at zone", "flag 5143 cleared".
std::set<std::string> actStartNames(const std::set<CodeStart>& starts) {
    std::set<std::string> names;
    for (const CodeStart& start : starts) {
        std::string name;
        switch (start.node.kind) {
        case StoryNodeKind::Block:
            name = "block " + std::to_string(start.node.id);
            if (start.place == StoryPlace::Region) name += " at region";
            if (start.place == StoryPlace::Zone) name += " at zone";
            if (start.place == StoryPlace::Planet) name += " at planet";
            break;
        case StoryNodeKind::Flag:
            name = "flag " + std::to_string(start.node.id) + (start.removesFlag ? " cleared" : "");
            break;
        case StoryNodeKind::Mission:
            name = "mission " + std::to_string(start.node.id);
            break;
        case StoryNodeKind::Code:
            name = "code " + std::to_string(start.node.id) + " with " + std::to_string(start.node.arg);
            break;
        default:
            name = "other " + std::to_string(start.node.id);
        }
        if (!start.needs.empty()) name += " needs";
        for (int need : start.needs) name += " " + std::to_string(need);
        names.insert(name);
    }
    return names;
}

}  // namespace

TEST(StoryActRecorderTest, EachActStartsWhatItsRuleDoesOnEveryWay) {
    struct Case {
        StoryNode act;
        std::set<std::string> starts;
    };
    const Case cases[] = {
        {storyMission(1101), {"code 21 with 109"}},
        {storyMission(5001), {"block 5072 at zone", "block 5056 at planet needs 5030", "flag 5010"}},
        {storyMission(5110),
         {"flag 5112", "flag 5143 cleared", "flag 5321 needs 5322", "flag 5324 needs -5322", "flag 5410 needs 5414",
          "flag 5411 needs -5414"}},
        {storyMission(5311), {"block 5339 at region", "flag 5307 cleared"}},
        {storyMission(6026), {"flag 10051"}},
        {storyCrew(5000),
         {"flag 5200", "block 5207 at region", "block 5207 at zone", "block 5230 at region", "block 5230 at planet",
          "block 5230 at zone"}},
        {storyCrew(6201), {"block 6230 at region", "block 6230 at zone"}},
        {storyAct(kStoryActExploration), {"mission 4200 needs -4201", "block 4201 needs -4201"}},
    };
    const StoryActFacts& facts = recordStoryActs();
    for (const Case& c : cases) {
        auto found = facts.starts.find(c.act);
        ASSERT_NE(found, facts.starts.end()) << static_cast<int>(c.act.kind) << ":" << c.act.id;
        EXPECT_EQ(actStartNames(found->second), c.starts) << static_cast<int>(c.act.kind) << ":" << c.act.id;
    }
    EXPECT_EQ(facts.starts.count(storyMission(2023)), 0u) << "a row that only drops and puts off blocks starts nothing";
    EXPECT_EQ(facts.testedFlags.count(5138), 1u) << "the court's acceptance asks whether the heir's claim stands";
}

// The dismissal's refusal while the captain's word keeps the matriarch's
// son asks the price named, the word given and the word settled, and starts
// nothing.
TEST(StoryActRecorderTest, TheWordThatKeepsTheSonAboardAsksItsFlags) {
    const StoryActFacts& facts = recordStoryActs();
    for (int flag :
         {KVStoryIds::kPrincesPriceFlag, KVStoryIds::kHandOverPromisedFlag, KVStoryIds::kHandOverSettledFlag}) {
        auto asked = facts.testedFlags.find(flag);
        ASSERT_NE(asked, facts.testedFlags.end()) << flag;
        EXPECT_EQ(asked->second, "story crew 102 kept by a word") << flag;
    }
    EXPECT_EQ(facts.starts.count(storyCrew(102)), 0u);
}
