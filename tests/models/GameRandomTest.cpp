// The shared generator's clock seeding, the fixed seed a scripted run puts
// in the clock's place, and its state read and set back.
#include <gtest/gtest.h>

#include <vector>

#include "models/GameRandom.h"

namespace {

// Eight draws below 1000 serve as a fingerprint of the seed, since two different seeds are very
// unlikely to agree on all of them.
std::vector<int> drawsAfterClockSeeding() {
    seedRandomFromTime();
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(randomBelow(1000));
    return draws;
}

TEST(GameRandomSeeding, AFixedSeedTakesTheClocksPlaceUntilItIsCleared) {
    setClockSeedOverride(4242);
    const std::vector<int> first = drawsAfterClockSeeding();
    // This extra draw moves the generator on, so the match below can only come from a new seeding.
    randomBelow(10);
    EXPECT_EQ(drawsAfterClockSeeding(), first) << "every clock seeding restarts the fixed sequence";
    setRandomSeed(4242);
    std::vector<int> seeded;
    for (int i = 0; i < 8; ++i) seeded.push_back(randomBelow(1000));
    EXPECT_EQ(seeded, first) << "the fixed seed is the seed itself";
    // Zero clears the override, and seeding again gives later tests a clock seed.
    setClockSeedOverride(0);
    seedRandomFromTime();
}

// Draws of every kind, from where the sequence stands.
std::vector<int> mixedDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 40; ++i) {
        draws.push_back(randomBelow(100000));
        draws.push_back(randomFrom1(7));
        draws.push_back(randomCoin() ? 1 : 0);
        draws.push_back(countStrongSuccesses(5));
    }
    return draws;
}

TEST(GameRandomState, ARestoredGeneratorDrawsTheSameSequenceAndClockSeed) {
    setRandomSeed(20261214);
    // Moves well past the seed, so restoring the seed alone would not pass.
    for (int i = 0; i < 1000; ++i) randomBelow(10);
    setClockSeedOverride(77);
    const GameRandomState read = randomState();
    const std::vector<int> first = mixedDraws();
    // Disturbs both the sequence and the override, so that the restore has to bring back each of
    // them.
    setRandomSeed(20261214);
    setClockSeedOverride(0);
    restoreRandomState(read);
    EXPECT_EQ(mixedDraws(), first) << "the sequence goes on from where it was read";
    // Both sides seed the generator themselves before drawing, so it does not matter which is
    // evaluated first.
    EXPECT_EQ(drawsAfterClockSeeding(), [] {
        setRandomSeed(77);
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(randomBelow(1000));
        return draws;
    }()) << "the fixed seed comes back with the state";
    setClockSeedOverride(0);
    seedRandomFromTime();
}

}  // namespace
