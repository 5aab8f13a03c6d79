// The shared generator's clock seeding, and the fixed seed a scripted run
// puts in the clock's place.
#include <gtest/gtest.h>

#include <vector>

#include "models/GameRandom.h"

namespace {

std::vector<int> drawsAfterClockSeeding() {
    seedRandomFromTime();
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(randomBelow(1000));
    return draws;
}

TEST(GameRandomSeeding, AFixedSeedTakesTheClocksPlaceUntilItIsCleared) {
    setClockSeedOverride(4242);
    const std::vector<int> first = drawsAfterClockSeeding();
    randomBelow(10);
    EXPECT_EQ(drawsAfterClockSeeding(), first) << "every clock seeding restarts the fixed sequence";
    setRandomSeed(4242);
    std::vector<int> seeded;
    for (int i = 0; i < 8; ++i) seeded.push_back(randomBelow(1000));
    EXPECT_EQ(seeded, first) << "the fixed seed is the seed itself";
    setClockSeedOverride(0);
    seedRandomFromTime();
}

}  // namespace
