// The three random sources a launched captain's play draws from, read where
// a launch leaves them and set back there: the game's generator, the C
// library's (rand, which the engine's random picks use) and SQLite's (ORDER
// BY RANDOM() and the galaxy's read cache). The kept launches (KeptLaunch)
// read them after the launch they keep and set them back for every case
// that takes a copy, so the case draws what it would after a launch of its
// own.
#pragma once

#include <cstdint>

#include "models/GameRandom.h"

class LaunchRandomSources {
public:
    // Reads the three where they stand now. SQLite's generator has no state
    // to read: its place is found as the number of bytes drawn since it was
    // seeded with sqliteSeed, so that seed must have been the last one given.
    // valid() is false when that place was not found.
    static LaunchRandomSources read(int sqliteSeed);
    bool valid() const { return m_sqliteDrawn >= 0; }
    // Sets the three back where they stood when read.
    void restore() const;

    // The next draws of the three, taken and then undone: what a case after
    // a launch draws first.
    struct NextDraws {
        int game[8];
        int library[8];
        unsigned char sqlite[16];
    };
    static NextDraws peek();

private:
    static constexpr int kLibraryStateBytes = 128;  // the C library's default state array

    GameRandomState m_game;
    char m_library[kLibraryStateBytes] = {};
    int m_sqliteSeed = 0;
    int64_t m_sqliteDrawn = -1;  // bytes drawn since the seed
};
