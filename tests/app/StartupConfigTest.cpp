// Reading the portrait-part counts of the graphics configuration: what a
// good file sets, what a missing member reads as, and that a broken file
// changes nothing.
#include "app/StartupConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/GameConfigLimits.h"
#include "rules/PortraitParts.h"

namespace {

// Filled by position from brace lists, so the member order here, in current() and in each expected
// list must agree.
struct Counts {
    int maleOutfits, femaleOutfits, maleHeads, femaleHeads;
    int64_t hats, glasses, armbands, gloves;
};

Counts current() {
    return {MaleOutfits, FemaleOutfits, MaleHeads, FemaleHeads, hatCount, glassesCount, armbandCount, gloveCount};
}

void expectCounts(const Counts& expected) {
    const Counts now = current();
    EXPECT_EQ(now.maleOutfits, expected.maleOutfits);
    EXPECT_EQ(now.femaleOutfits, expected.femaleOutfits);
    EXPECT_EQ(now.maleHeads, expected.maleHeads);
    EXPECT_EQ(now.femaleHeads, expected.femaleHeads);
    EXPECT_EQ(now.hats, expected.hats);
    EXPECT_EQ(now.glasses, expected.glasses);
    EXPECT_EQ(now.armbands, expected.armbands);
    EXPECT_EQ(now.gloves, expected.gloves);
}

bool apply(const std::string& text) {
    return StartupConfig::applyGraphicsConfig(text.data(), text.size());
}

// -7 is neither zero nor a count used in these tests, so an untouched count can be told from one
// that was read as zero.
const Counts kSentinel = {-7, -7, -7, -7, -7, -7, -7, -7};

// The counts are globals that outlive a test, so each check starts by resetting them.
void setSentinel() {
    MaleOutfits = FemaleOutfits = MaleHeads = FemaleHeads = -7;
    hatCount = glassesCount = armbandCount = gloveCount = -7;
}

TEST(StartupConfig, AGoodConfigurationSetsEveryCount) {
    setSentinel();
    // All eight values differ, so two members read into each other's count would show.
    ASSERT_TRUE(apply(R"({"MaleOutfits": 4, "FemaleOutfits": 5, "MaleHeads": 6, "FemaleHeads": 7,
                          "Hats": 3, "Glasses": 2, "Armbands": 1, "Gloves": 8, "Other": "ignored"})"));
    expectCounts({4, 5, 6, 7, 3, 2, 1, 8});
}

TEST(StartupConfig, MissingOrNonIntegerMembersReadAsZero) {
    setSentinel();
    // A string, a fraction, a null and absent members all give 0 rather than -7, and the call
    // still succeeds.
    ASSERT_TRUE(apply(R"({"MaleOutfits": 4, "FemaleOutfits": "5", "MaleHeads": 6.5, "Hats": null})"));
    expectCounts({4, 0, 0, 0, 0, 0, 0, 0});
}

TEST(StartupConfig, ABrokenConfigurationChangesNothing) {
    // The array and the bare number are valid JSON but not objects; the last two hold a good
    // member yet still must set nothing.
    const char* const broken[] = {
        "", "{\"MaleOutfits\": 4", "[4, 5, 6]", "42", "{\"MaleOutfits\": 4} trailing", "{\"MaleOutfits\": 4, }",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        setSentinel();
        EXPECT_FALSE(apply(text));
        expectCounts(kSentinel);
    }
    setSentinel();
    EXPECT_FALSE(StartupConfig::applyGraphicsConfig(nullptr, 0));
    expectCounts(kSentinel);
}

// The length bounds the read: a good object cut short is broken, and bytes
// past the length are never looked at.
TEST(StartupConfig, OnlyTheGivenBytesAreRead) {
    const std::string text = R"({"MaleOutfits": 9})";
    setSentinel();
    // The length of 17 leaves out only the closing brace, which still follows in memory, so a read
    // past the length would wrongly succeed.
    EXPECT_FALSE(StartupConfig::applyGraphicsConfig(text.data(), text.size() - 1));
    expectCounts(kSentinel);
    const std::string padded = text + "garbage";
    EXPECT_TRUE(StartupConfig::applyGraphicsConfig(padded.data(), text.size()));
    EXPECT_EQ(MaleOutfits, 9);
}

}  // namespace
