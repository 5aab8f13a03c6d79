// Log entries and details said as sentences: one full stop each, never two.
#include "rules/Sentences.h"

#include <gtest/gtest.h>

TEST(Sentences, JoinEndsEachPieceOnce) {
    struct Case {
        std::vector<std::string> pieces;
        const char* said;
    };
    const Case cases[] = {
        {{"Refuelled the ship", "Paid $40, took 1 day"}, "Refuelled the ship. Paid $40, took 1 day."},
        {{"Shore leave for 4 crew", "Paid $90. Morale bonus. "}, "Shore leave for 4 crew. Paid $90. Morale bonus."},
        {{"Wages paid!", ""}, "Wages paid!"},
        {{"", "  "}, ""},
        {{"Healed 2 crew."}, "Healed 2 crew."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinSentences(c.pieces), c.said);
    }
}
