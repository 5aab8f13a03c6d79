// The story's conditions as the story check records them: the game's own
// tests of the precondition codes and of the director's era offer, run every
// way the game can go, and a few tests of one's own that show what a way
// needs, writes and whether any way passes.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryConditionRecorder.h"

namespace {

constexpr int kHighestLevel = 30;

std::string numbersText(const std::vector<int>& numbers) {
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (int number : sorted) text += " " + std::to_string(number);
    return text;
}

// "passes needs -10002 writes 10025 (on -2050 10058)" or "never ...".
std::string preCodeText(const StoryPreCode& code) {
    std::string text = std::string(code.passes ? "passes" : "never") + " needs" + numbersText(code.needs) + " writes";
    for (const StoryPreCodeWrite& write : code.writes) {
        text += " " + std::to_string(write.flag) + " (on" + numbersText(write.needs) + ")";
    }
    return text;
}

StoryPreCode recorded(const std::function<bool(KVStoryConditionPort&)>& test, int highestLevel = kHighestLevel) {
    StoryConditionRecorder recorder(highestLevel);
    return storyPreCodeOf(recorder.waysOf(test));
}

}  // namespace

// The game's own codes: a table row's flags, a case's flags, the writes of
// a draw, of a choice of two flags and of the council's weighing (each only
// its own two), and a comparison of a status, which needs the flag set.
TEST(StoryConditionRecorderTest, TheGamesPreconditionCodesAreRecordedEveryWayTheyGo) {
    const std::map<int, StoryPreCode> codes = recordStoryConditions(kHighestLevel);
    const std::map<int, std::string> expected = {
        {163, "passes needs -10002 writes"},
        {2043, "passes needs -10005 writes"},
        {2044,
         "passes needs writes 10025 (on -10025 -2050 10058) 10058 (on -10025 -2050 10058) "
         "10058 (on -2050 10025 10058) 10058 (on 2050 10058)"},
        {4011, "passes needs writes"},
        {5336, "passes needs -5302 5100 5303 writes"},
        // Each candidate is drawn only while its senate has not refused him.
        {6003,
         "passes needs writes 6036 (on -6016 -6014 -6009) 6036 (on -6014 -6009 6016) 6036 (on -6016 -6009 6014) "
         "6036 (on -6009 6014 6016) 6041 (on -6016 -6014 -6009) 6041 (on -6014 -6009 6016) "
         "6041 (on -6016 -6014 6009) 6041 (on -6014 6009 6016) 6043 (on -6016 -6014 -6009) "
         "6043 (on -6016 -6009 6014) 6043 (on -6016 -6014 6009) 6043 (on -6016 6009 6014)"},
        {8008, "passes needs writes 8009 (on) 8010 (on) 8011 (on)"},
        {8016, "passes needs 8020 writes"},
        {10013,
         "passes needs writes 10008 (on -10004 10003) 10008 (on 10003 10004) 10009 (on -10003 10004) "
         "10009 (on 10003 10004)"},
    };
    for (const auto& [code, text] : expected) {
        SCOPED_TRACE(code);
        ASSERT_EQ(codes.count(code), 1u);
        EXPECT_EQ(preCodeText(codes.at(code)), text);
    }
}

// What a way needs, writes and whether any way passes, on tests of one's
// own: a false return and a condition no answer meets never pass; a level
// no captain reaches never passes, one a captain reaches does; a flag the
// test wrote itself is no need; a draw takes each of its values; of two
// ways, only what both need is needed.
TEST(StoryConditionRecorderTest, AWayNeedsWhatItAskedAndATestNoWayPassesNeverPasses) {
    struct Case {
        const char* name;
        std::function<bool(KVStoryConditionPort&)> test;
        std::string recorded;
    };
    const std::vector<Case> cases = {
        {"a false return", [](KVStoryConditionPort&) { return false; }, "never needs writes"},
        {"landed and aloft at once", [](KVStoryConditionPort& port) { return port.landed() && !port.landed(); },
         "never needs writes"},
        {"a level no captain reaches", [](KVStoryConditionPort& port) { return port.captainLevel() >= 2100; },
         "never needs writes"},
        {"the highest level", [](KVStoryConditionPort& port) { return port.captainLevel() >= kHighestLevel; },
         "passes needs writes"},
        {"a flag set and absent", [](KVStoryConditionPort& port) { return port.flagSet(5) && !port.flagSet(5); },
         "never needs writes"},
        {"a status above any a flag holds",
         [](KVStoryConditionPort& port) { return port.flagStatusAbove(7, kStoryStatusHighest); }, "never needs writes"},
        {"a status that is two values at once",
         [](KVStoryConditionPort& port) { return port.flagStatusIs(7, 3) && port.flagStatusIs(7, 4); },
         "never needs writes"},
        {"a status other than absent", [](KVStoryConditionPort& port) { return !port.flagStatusIs(7, -1); },
         "passes needs 7 writes"},
        {"a rating above 12",
         [](KVStoryConditionPort& port) { return port.landed() && port.zoneAbove(KVStoryZoneRating::Law, 12); },
         "never needs writes"},
        {"a rating above 5 and not above 6",
         [](KVStoryConditionPort& port) {
             return port.landed() && port.zoneAbove(KVStoryZoneRating::Law, 5) &&
                    !port.zoneAbove(KVStoryZoneRating::Law, 6);
         },
         "passes needs writes"},
        {"a faction of none and of one",
         [](KVStoryConditionPort& port) { return port.landed() && port.zoneFaction() == 0 && port.zoneFaction() == 3; },
         "never needs writes"},
        {"a status above 99", [](KVStoryConditionPort& port) { return port.flagStatusAbove(7, 99); },
         "passes needs 7 writes"},
        {"its own write",
         [](KVStoryConditionPort& port) {
             port.setFlag(9, 1);
             return port.flagSet(9);
         },
         "passes needs writes 9 (on)"},
        {"a draw's last value", [](KVStoryConditionPort& port) { return port.randomBelow(3) == 2; },
         "passes needs writes"},
        {"a write after a test",
         [](KVStoryConditionPort& port) {
             if (!port.flagSet(3)) port.setFlag(4, 1);
             return true;
         },
         "passes needs writes 4 (on -3)"},
        {"either of two flags", [](KVStoryConditionPort& port) { return port.flagSet(1) || port.flagSet(2); },
         "passes needs writes"},
        {"both of two flags", [](KVStoryConditionPort& port) { return port.flagSet(1) && !port.flagSet(2); },
         "passes needs -2 1 writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(preCodeText(recorded(c.test)), c.recorded);
    }
}

// The director's offer: the pox and the consolidation until each has been,
// the brood once one of them has been, to a captain of its level; a data
// whose highest level is below the brood's never offers it.
TEST(StoryConditionRecorderTest, TheDirectorsEraOfferIsRecordedWithTheLevelsACaptainReaches) {
    const std::map<int, StoryPreCode> offers = recordEraOffers(kHighestLevel);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(preCodeText(offers.at(3)), "passes needs -28 writes");
    EXPECT_EQ(preCodeText(offers.at(11)), "passes needs -2022 writes");
    EXPECT_EQ(preCodeText(offers.at(4)), "passes needs -31 writes");
    EXPECT_EQ(preCodeText(recordEraOffers(20).at(4)), "never needs writes");
}
