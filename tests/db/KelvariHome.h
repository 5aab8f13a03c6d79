// A fresh player home for the database-class tests: KELVARI_HOME points at a
// temporary folder (optionally below a sub-folder of a given name) for the
// fixture's lifetime, the engine's file lookup forgets what it cached, and
// the autorelease pool is drained at the end. "data.mp3" is the tests' own
// small catalogue (tests/db/fixtures/SampleGameData.sql) and the map files
// their own small galaxies (tests/db/fixtures/SampleMap*.sql and
// SampleTemplate*.sql), so what the tests read never depends on the game's
// real ones; every other packaged file is the build's.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SavedVariable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemporaryHome.h"

class KelvariHomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the home below a sub-folder of this name (created here).
    void useHomeFolderNamed(const std::string& name);
    // Points the resource folder at an empty folder (the sample catalogue
    // hidden too), or back at the build's with the sample catalogue first.
    void hideResources();
    void restoreResources();

    std::string documents() const { return TemporaryHome::documents(); }  // ends in "/"
    std::string caches() const;                                           // ends in "/"
    bool exists(const std::string& path) const;

private:
    static void forgetCachedPaths();
    static void searchSampleDataFirst(bool first);

    TemporaryHome m_home{"db"};
    TempFolder m_emptyResources{"db"};
    SavedVariable m_savedResources{"KELVARI_RESOURCES"};
    std::vector<std::string> m_savedSearchPaths;  // the file lookup's before the test
};
