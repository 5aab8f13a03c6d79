/*
 * Checks how galaxy seed strings are parsed, written and drawn. KVGalaxySeed::parse fills a seed
 * and returns a Problem, which message turns into text, empty for an accepted string. The table
 * covers limits, odd spellings and which problem wins when there are several, and the later tests
 * take seeds back to text through canonical and format.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/galaxy/KVGalaxySeed.h"
#include "models/GameRandom.h"

namespace {

struct SeedCase {
    const char* text;
    const char* message;  // empty when accepted
    // Compared for accepted strings alone; rejected cases fill these with 0.
    int version, quadCount, density, number;
};

class SeedTable : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedTable, ParsesAndReportsTheFirstProblem) {
    const SeedCase& c = GetParam();
    KVGalaxySeed seed;
    const KVGalaxySeed::Problem problem = KVGalaxySeed::parse(c.text, seed);
    EXPECT_STREQ(KVGalaxySeed::message(problem), c.message);
    if (problem == KVGalaxySeed::None) {
        EXPECT_EQ(seed.version, c.version);
        EXPECT_EQ(seed.quadCount, c.quadCount);
        EXPECT_EQ(seed.density, c.density);
        EXPECT_EQ(seed.number, c.number);
    } else {
        EXPECT_EQ(seed.version, 0) << "a rejected seed sets nothing";
    }
}

// The cases pin the limits: at most 24 characters, 12 to 40 quadrants for version 1 and up to 70
// for version 2, density 2 to 14. The prefix is judged before the number of parts, so xx is a
// format problem while kv alone is an incomplete string. Runs of dashes count as one separator,
// and numbers end at the first character that is not a digit, so 9x is 9 and abc is 0.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedTable,
    ::testing::Values(
        SeedCase{"kv-v01-12-5-123", "", 1, 12, 5, 123}, SeedCase{"kv-v02-70-14-199999999", "", 2, 70, 14, 199999999},
        SeedCase{"kv-v01-40-2-1234567890123", "Invalid Seed Size.", 0, 0, 0, 0},
        SeedCase{"kv-v01-40-2-123456789012", "", 1, 40, 2, -1097262572},  // exactly 24, low 32 bits
        SeedCase{"kv-v01-40-2-4294967295", "", 1, 40, 2, -1},
        SeedCase{"KV-v01-12-5-1", "Invalid Seed Format.", 0, 0, 0, 0},
        SeedCase{"xx", "Invalid Seed Format.", 0, 0, 0, 0},
        SeedCase{"kv-v03-12-5-1", "Invalid Seed Version.", 0, 0, 0, 0},
        SeedCase{"kv-V01-12-5-1", "Invalid Seed Version.", 0, 0, 0, 0},
        SeedCase{"", "Invalid seed string.", 0, 0, 0, 0}, SeedCase{"kv", "Invalid seed string.", 0, 0, 0, 0},
        SeedCase{"kv-v01-12-5", "Invalid seed string.", 0, 0, 0, 0},
        SeedCase{"kv-v01-41-5-1", "Invalid Quad Count.", 0, 0, 0, 0}, SeedCase{"kv-v02-41-5-1", "", 2, 41, 5, 1},
        SeedCase{"kv-v02-71-5-1", "Invalid Quad Count.", 0, 0, 0, 0},
        SeedCase{"kv-v01-11-5-1", "Invalid Quad Count.", 0, 0, 0, 0},
        SeedCase{"kv-v01-12-1-1", "Invalid Density.", 0, 0, 0, 0},
        SeedCase{"kv-v02-12-15-1", "Invalid Density.", 0, 0, 0, 0},
        SeedCase{"kv-v01-99-99-1", "Invalid Quad Count.", 0, 0, 0, 0},  // the count is checked first
        SeedCase{"--kv--v01-12--5-7-", "", 1, 12, 5, 7}, SeedCase{"kv-v01-12-5-7-extra", "", 1, 12, 5, 7},
        SeedCase{"kv-v01-12-5-abc", "", 1, 12, 5, 0}, SeedCase{"kv-v01-+012- 5-9x", "", 1, 12, 5, 9}));

TEST(KVGalaxySeedTest, CanonicalFormDropsSignsAndLeadingZeros) {
    KVGalaxySeed seed;
    ASSERT_EQ(KVGalaxySeed::parse("kv-v01-+012-05-0042-x", seed), KVGalaxySeed::None);
    EXPECT_EQ(seed.canonical(), "kv-v01-12-5-42");
    ASSERT_EQ(KVGalaxySeed::parse("kv-v02-12-5-3000000000", seed), KVGalaxySeed::None);
    // 3000000000 does not fit in 32 signed bits and becomes 3000000000 - 4294967296 = -1294967296.
    // The double dash is the separator followed by the minus sign.
    EXPECT_EQ(seed.canonical(), "kv-v02-12-5--1294967296");
}

TEST(KVGalaxySeedTest, DrawnNumbersRoundTripThroughTheirSeedString) {
    for (int s = 0; s < 50; ++s) {
        setRandomSeed(s);
        const int number = KVGalaxySeed::drawSeedNumber();
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 199999999);

        // The same nine draws, read as digits.
        setRandomSeed(s);
        // The first draw gives 0 or 1 and eight more give a digit each, so the largest number is
        // 199999999. Draws of 1, six zeros, 4 and 2 give 100000042.
        int expected = randomBelow(2);
        for (int i = 0; i < 8; ++i) {
            expected = expected * 10 + randomBelow(10);
        }
        EXPECT_EQ(number, expected);

        // The widest count and density with a nine-digit number make 22 characters, still inside
        // the limit of 24.
        const std::string text = KVGalaxySeed::format(2, 70, 14, number);
        KVGalaxySeed seed;
        ASSERT_EQ(KVGalaxySeed::parse(text, seed), KVGalaxySeed::None) << text;
        EXPECT_EQ(seed.number, number);
        EXPECT_EQ(seed.canonical(), text);
    }
}

}  // namespace
