/*
 * Steps one 64-bit state through a linear congruential generator and turns its outputs into
 * bounded numbers, coin flips, percentages and dice counts. The draws share that state, so adding,
 * dropping or reordering one shifts the results that follow until the state is seeded or restored.
 */
#include "models/GameRandom.h"

#include <cstdint>
#include <ctime>

namespace {

// The shared state; 1 until something seeds it, so early draws repeat per run.
uint64_t gState = 1;
int gClockOverride = 0;  // 0 = the clock

// The multiplication wraps at 64 bits and the result is bits 16 to 30, so 0 to 32767. From state 1
// it gives 16838, which randomBelow(100) turns into 38.
int nextOutput() {
    gState = gState * 1103515245ULL + 12345ULL;
    return static_cast<int>((gState >> 16) & 0x7FFF);
}

// One draw per die; zero or fewer dice draw nothing and give 0.
int countSuccesses(int dice, int faceAbove) {
    int successes = 0;
    for (int i = 0; i < dice; ++i) {
        if (randomFrom1(10) > faceAbove) {
            ++successes;
        }
    }
    return successes;
}

}  // namespace

void seedRandomFromTime() {
    gState = gClockOverride != 0 ? static_cast<uint32_t>(gClockOverride) : static_cast<uint32_t>(std::time(nullptr));
}

void setClockSeedOverride(int seed) {
    gClockOverride = seed;
}

GameRandomState randomState() {
    GameRandomState state;
    state.sequence = gState;
    state.clockOverride = gClockOverride;
    return state;
}

void restoreRandomState(const GameRandomState& state) {
    gState = state.sequence;
    gClockOverride = state.clockOverride;
}

void setRandomSeed(int seed) {
    gState = static_cast<uint32_t>(seed);
}

int randomBelow(int n) {
    int output = nextOutput();
    return n >= 2 ? output % n : 0;
}

int randomFrom1(int n) {
    if (n <= 0) {
        return 0;
    }
    return nextOutput() % n + 1;
}

bool randomCoin() {
    return (nextOutput() & 1) == 0;
}

// At 0 or less it never passes and at 100 or more it always does, yet a draw is still used.
bool percentChance(int percent) {
    return randomBelow(100) < percent;
}

int halfPlusRandomHalf(int x) {
    if (x < 2) {
        return 1;
    }
    double half = x * 0.5;
    // For x = 5 half is 2.5 and the draw is 1 or 2, so 3.5 or 4.5 truncates to 3 or 4.
    return static_cast<int>(half + randomFrom1(static_cast<int>(half)));
}

int countStrongSuccesses(int dice) {
    return countSuccesses(dice, 6);
}

int countStandardSuccesses(int dice) {
    return countSuccesses(dice, 8);
}

bool opposedDiceTest(int ourStrong, int ourStandard, int theirStrong, int theirStandard) {
    // The order of the pools fixes which draws each consumes.
    int ours = countStandardSuccesses(ourStandard);
    ours += countStrongSuccesses(ourStrong);
    int theirs = countStandardSuccesses(theirStandard);
    theirs += countStrongSuccesses(theirStrong);
    return ours >= theirs;
}
