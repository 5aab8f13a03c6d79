// What the result panel says of a failed navigation test: only what the
// failure cost, never "no time", "0% damage" or a doubled word.
#include <gtest/gtest.h>

#include <string>

#include "game/galacticmap/KVGateJump.h"

namespace {

struct FailureWordsCase {
    int extraTime;
    int extraFuel;
    int lastDamage;
    const char* tail;  // what follows the sentence every failure starts with
};

const char* const kFailed =
    "Failed Hyperwarp Navigation Skill test. The shredding powers of the hyperwarp have damaged our ship and crew.";

TEST(GateJumpWords, AFailureNamesOnlyWhatItCost) {
    const FailureWordsCase cases[] = {
        {0, 11, 0, " Our travel has cost 11 more Fuel."},
        {0, 11, 12, " Our travel has cost 11 more Fuel, and our ship components have suffered 12% damage."},
        {0, 0, 7, " Our ship components have suffered 7% damage."},
        {0, 0, 0, ""},
    };
    for (const FailureWordsCase& c : cases) {
        KVGateJumpOutcome outcome;
        outcome.extraTime = c.extraTime;
        outcome.extraFuel = c.extraFuel;
        outcome.lastDamage = c.lastDamage;
        EXPECT_EQ(KVGateJump::failureSentence(outcome), std::string(kFailed) + c.tail)
            << c.extraTime << " " << c.extraFuel << " " << c.lastDamage;
    }
}

TEST(GateJumpWords, ExtraTimeIsNamedWithItsDuration) {
    KVGateJumpOutcome outcome;
    outcome.extraTime = 6;
    outcome.extraFuel = 3;
    const std::string text = KVGateJump::failureSentence(outcome);
    EXPECT_NE(text.find(" Our travel has taken an additional "), std::string::npos) << text;
    EXPECT_NE(text.find(" and cost 3 more Fuel."), std::string::npos) << text;
    EXPECT_EQ(text.find("no time"), std::string::npos) << text;
}

}  // namespace
