// The game's one seeded random-number generator and the dice of its skill
// tests. Every rule, name and event draws from this single sequence, so a
// galaxy seed reproduces the same galaxy; the engine's own random picks never
// touch it. Main thread only.
#pragma once

#include <cstdint>

// Seeding: the main menu seeds from the clock, galaxy generation from its seed.
// A run started with a fixed seed (not 0) uses it wherever the clock would
// be used, so a scripted run repeats.
void seedRandomFromTime();
void setRandomSeed(int seed);
void setClockSeedOverride(int seed);

// The generator's whole state: where its sequence stands and the fixed seed
// that takes the clock's place. A restored state draws on exactly as the
// generator did when it was read; tests that set a launched captain's files
// down again set the generator back with them.
struct GameRandomState {
    uint64_t sequence = 1;
    int clockOverride = 0;
};
GameRandomState randomState();
void restoreRandomState(const GameRandomState& state);

// Single draws. randomBelow always draws (0 for n <= 1); randomFrom1 does not
// draw for n <= 0.
int randomBelow(int n);
int randomFrom1(int n);
bool randomCoin();
bool percentChance(int percent);
int halfPlusRandomHalf(int x);

// Dice pools: Strong dice succeed on 7-10, Standard dice on 9-10 of a d10.
int countStrongSuccesses(int dice);
int countStandardSuccesses(int dice);
// True when our successes reach theirs (a tie passes).
bool opposedDiceTest(int ourStrong, int ourStandard, int theirStrong, int theirStandard);
