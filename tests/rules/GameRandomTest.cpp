/*
 * Pins the random generator and the dice rules built on it to exact numbers. Seeding sets one
 * shared state, and each draw moves it on, so every test seeds before its first draw and the order
 * of calls inside a test is part of what it checks. Several tests end with a draw of known
 * position in the sequence, which shows how many draws the calls before it used. A change that
 * keeps the odds but draws more, fewer or in another order therefore fails.
 */
#include "models/GameRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Outputs of the recurrence are visible through randomBelow(32768).
std::vector<int> outputs(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(randomBelow(32768));
    }
    return values;
}

TEST(GameRandom, GoldenSequenceFromTheInitialState) {
    setRandomSeed(1);
    EXPECT_EQ(outputs(8), (std::vector<int>{16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419}));
    // Reseeding replays the first output, 16838: modulo 100 it gives 38, and modulo 10 plus 1 it
    // gives 9.
    setRandomSeed(1);
    EXPECT_EQ(randomBelow(100), 38);
    setRandomSeed(1);
    EXPECT_EQ(randomFrom1(10), 9);
}

TEST(GameRandom, NegativeSeedKeepsOnlyItsThirtyTwoBits) {
    // -1 seeds 4294967295, not 2^64 - 1: the outputs differ between the two.
    setRandomSeed(-1);
    EXPECT_EQ(outputs(5), (std::vector<int>{15929, 4409, 9862, 26718, 8713}));
}

TEST(GameRandom, DegenerateRangesStillDrawOrNot) {
    setRandomSeed(1);
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(randomBelow(1), 0);
    EXPECT_EQ(randomBelow(-5), 0);
    EXPECT_EQ(randomFrom1(0), 0);
    EXPECT_EQ(randomFrom1(-3), 0);
    // Three draws spent, two refused: the next output is the fourth.
    EXPECT_EQ(randomBelow(32768), 17515);
    // A range of one still draws: it uses up the fifth output, 31051, so the next line sees the
    // sixth.
    EXPECT_EQ(randomFrom1(1), 1);
    EXPECT_EQ(randomBelow(32768), 5627);
}

TEST(GameRandom, FifteenBitOutputBoundsLargeRanges) {
    setRandomSeed(99);
    for (int i = 0; i < 2000; ++i) {
        // One draw has 15 bits, so a wider range is never filled: results stop at 32767, or at
        // 32768 when counting from 1.
        EXPECT_LT(randomBelow(1000000), 32768);
        EXPECT_LE(randomFrom1(1000000), 32768);
    }
}

TEST(GameRandom, CoinAndPercentChance) {
    setRandomSeed(1);
    // Outputs 16838 (even), 5758 (even), 10113 (odd).
    EXPECT_TRUE(randomCoin());
    EXPECT_TRUE(randomCoin());
    EXPECT_FALSE(randomCoin());
    // Chances of 0 and 100 have a fixed answer but must still draw, or later rolls would shift.
    EXPECT_FALSE(percentChance(0));
    EXPECT_TRUE(percentChance(100));
    EXPECT_EQ(randomBelow(32768), 5627);  // both chances drew
}

TEST(GameRandom, HalfPlusRandomHalf) {
    setRandomSeed(5);
    // The result is n / 2 plus a roll from 1 to n / 2, in whole numbers. For 5 that is 2 + 1 or 2
    // + 2, so an odd input never returns itself.
    EXPECT_EQ(halfPlusRandomHalf(2), 2);
    EXPECT_EQ(halfPlusRandomHalf(3), 2);
    for (int i = 0; i < 50; ++i) {
        int four = halfPlusRandomHalf(4);
        int five = halfPlusRandomHalf(5);
        EXPECT_TRUE(four == 3 || four == 4);
        EXPECT_TRUE(five == 3 || five == 4);
    }
    setRandomSeed(1);
    EXPECT_EQ(halfPlusRandomHalf(1), 1);
    EXPECT_EQ(halfPlusRandomHalf(0), 1);
    EXPECT_EQ(halfPlusRandomHalf(-7), 1);
    EXPECT_EQ(randomBelow(32768), 16838);  // none of them drew
}

TEST(GameDice, GoldenFaces) {
    setRandomSeed(20261214);
    std::vector<int> faces;
    for (int i = 0; i < 12; ++i) {
        faces.push_back(randomFrom1(10));
    }
    EXPECT_EQ(faces, (std::vector<int>{10, 9, 8, 5, 2, 8, 9, 4, 9, 3, 4, 10}));
    // The same faces as dice: Strong counts 7-10, Standard 9-10.
    setRandomSeed(20261214);
    EXPECT_EQ(countStrongSuccesses(6), 4);    // 10 9 8 5 2 8
    // Continues from the state the first six dice left, so it reads faces seven to twelve.
    EXPECT_EQ(countStandardSuccesses(6), 3);  // 9 4 9 3 4 10
    setRandomSeed(777);
    EXPECT_EQ(countStrongSuccesses(10), 1);
    EXPECT_EQ(countStandardSuccesses(10), 4);
}

TEST(GameDice, EmptyPoolsDrawNothing) {
    setRandomSeed(1);
    EXPECT_EQ(countStrongSuccesses(0), 0);
    EXPECT_EQ(countStandardSuccesses(-2), 0);
    // With no dice the score is 0 to 0, and the tie is ours.
    EXPECT_TRUE(opposedDiceTest(0, 0, 0, 0));
    EXPECT_EQ(randomBelow(32768), 16838);
}

TEST(GameDice, OpposedTestRollsOurStandardOurStrongTheirStandardTheirStrong) {
    // Results of (2 Strong, 3 Standard) against (1 Strong, 4 Standard) for
    // seeds 0 to 63; no other order of the four pools gives this pattern.
    const std::string expected = "1110111101111011110001010101101001110010101011111111001110111111";
    std::string results;
    for (int seed = 0; seed < 64; ++seed) {
        setRandomSeed(seed);
        // The arguments put Strong before Standard, but Standard dice are rolled first: faces 1-3
        // are our Standard, 4-5 our Strong, 6-9 their Standard and 10 their Strong.
        results += opposedDiceTest(2, 3, 1, 4) ? '1' : '0';
    }
    EXPECT_EQ(results, expected);
}

TEST(GameDice, OpposedTieGoesToUs) {
    // Seed 4242: one success on every side.
    setRandomSeed(4242);
    EXPECT_TRUE(opposedDiceTest(2, 3, 1, 4));
}

TEST(GameDice, OpposedSingleStrongDieAgainstNothing) {
    for (int seed = 0; seed < 40; ++seed) {
        setRandomSeed(seed);
        bool dieSucceeded = randomFrom1(10) > 6;
        setRandomSeed(seed);
        // The same seed gives their one Strong die the face just seen. A face of 7 or more beats
        // our zero; any other leaves a 0 to 0 tie, which we win.
        EXPECT_EQ(opposedDiceTest(0, 0, 1, 0), !dieSucceeded);
    }
}

}  // namespace
