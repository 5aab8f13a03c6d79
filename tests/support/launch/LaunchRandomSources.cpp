#include "tests/support/launch/LaunchRandomSources.h"

#include <cstdlib>
#include <cstring>

#include <sqlite3.h>

#include "db/storage/CppSQLite3DB.h"

namespace {

// The C library keeps rand's whole state in its state array once another
// array is put in its place (the position goes into the array's first word);
// copy takes the active array out or puts one in, and the array is set back.
template <class Copy>
void withLibraryState(Copy copy) {
    char scratch[128];
    char* active = initstate(1, scratch, sizeof scratch);
    copy(active);
    setstate(active);
}

// SQLite's generator draws a stream of bytes; where it stands depends only
// on how many were drawn since it was seeded, not on how they were asked for.
constexpr int kProbeBytes = 16;
constexpr int64_t kMostDrawnLooked = int64_t{64} << 20;

void skipSqliteBytes(int64_t count) {
    unsigned char discard[4096];
    while (count > 0) {
        const int now = static_cast<int>(count < int64_t{sizeof discard} ? count : int64_t{sizeof discard});
        sqlite3_randomness(now, discard);
        count -= now;
    }
}

void nextSqliteBytes(unsigned char* bytes, int count) {
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SAVE);
    for (int i = 0; i < count; ++i) {
        sqlite3_randomness(1, bytes + i);
    }
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_RESTORE);
}

// The number of bytes drawn since the seed: the first place in the seeded
// stream where the next bytes drawn now follow; -1 when not found. The
// generator stands where it stood when done.
int64_t sqliteBytesDrawnSince(int seed) {
    unsigned char probe[kProbeBytes];
    nextSqliteBytes(probe, kProbeBytes);
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SAVE);
    CppSQLite3DB::seedRandom(seed);
    unsigned char window[kProbeBytes];
    int64_t found = -1;
    for (int64_t drawn = 0; found < 0 && drawn < kMostDrawnLooked + kProbeBytes; ++drawn) {
        std::memmove(window, window + 1, kProbeBytes - 1);
        sqlite3_randomness(1, window + kProbeBytes - 1);
        if (drawn + 1 >= kProbeBytes && std::memcmp(window, probe, kProbeBytes) == 0) {
            found = drawn + 1 - kProbeBytes;
        }
    }
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_RESTORE);
    return found;
}

}  // namespace

LaunchRandomSources LaunchRandomSources::read(int sqliteSeed) {
    LaunchRandomSources sources;
    sources.m_game = randomState();
    withLibraryState([&sources](char* active) { std::memcpy(sources.m_library, active, kLibraryStateBytes); });
    sources.m_sqliteSeed = sqliteSeed;
    sources.m_sqliteDrawn = sqliteBytesDrawnSince(sqliteSeed);
    return sources;
}

void LaunchRandomSources::restore() const {
    restoreRandomState(m_game);
    withLibraryState([this](char* active) { std::memcpy(active, m_library, kLibraryStateBytes); });
    CppSQLite3DB::seedRandom(m_sqliteSeed);
    skipSqliteBytes(m_sqliteDrawn);
}

LaunchRandomSources::NextDraws LaunchRandomSources::peek() {
    NextDraws next;
    const GameRandomState game = randomState();
    for (int& draw : next.game) {
        draw = randomBelow(1 << 15);
    }
    restoreRandomState(game);
    char library[kLibraryStateBytes];
    withLibraryState([&library](char* active) { std::memcpy(library, active, kLibraryStateBytes); });
    for (int& draw : next.library) {
        draw = std::rand();
    }
    withLibraryState([&library](char* active) { std::memcpy(active, library, kLibraryStateBytes); });
    nextSqliteBytes(next.sqlite, kProbeBytes);
    return next;
}
