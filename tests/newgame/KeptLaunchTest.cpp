// A captain copied from a kept launch starts where a launch of its own
// would: the same files in the home, the same save row for row, and the
// same next draws from the game's generator, the C library's and SQLite's,
// however much the case before it drew. For each galaxy, template and
// difficulty the tests launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "models/GameRandom.h"
#include "platform/base/PlatformPaths.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/launch/KeptLaunch.h"
#include "tests/support/launch/LaunchRandomSources.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace {

struct LaunchAsked {
    const char* name;
    int mapId;
    int templateIndex;
    int difficulty;
};

const LaunchAsked kLaunchesAsked[] = {
    {"FirstTemplate", 1, 0, kLaunchDifficulty},  {"SecondTemplate", 1, 1, kLaunchDifficulty},
    {"ThirdTemplate", 1, 2, kLaunchDifficulty},  {"FourthTemplateBasic", 1, 3, 1},
    {"OtherGalaxy", 2, 0, kLaunchDifficulty},    {"OtherGalaxyThirdTemplate", 2, 2, kLaunchDifficulty},
    {"OtherGalaxyFourthTemplateBasic", 2, 3, 1},
};

// What a case finds after its launch.
struct Launched {
    std::set<std::string> files;
    std::vector<std::string> saveRows;
    LaunchRandomSources::NextDraws next{};
};

std::set<std::string> homeFiles() {
    const std::filesystem::path home = platform::PlatformPaths::homeRoot();
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (entry.is_regular_file()) {
            files.insert(std::filesystem::relative(entry.path(), home).string());
        }
    }
    return files;
}

// Launches (or copies) the captain into a fresh home of its own.
Launched launchedInAFreshHome(const LaunchAsked& asked) {
    TemporaryHome home("kept-launch-check");
    Launched launched;
    // A name no other case launches, so the first launch here is a launch.
    const int gameId = launchFirstTemplateCaptain(std::string("Kept ") + asked.name, asked.mapId, asked.templateIndex,
                                                  asked.difficulty);
    EXPECT_GT(gameId, 0);
    launched.next = LaunchRandomSources::peek();
    launched.files = homeFiles();
    launched.saveRows = gameId > 0 ? launchedSaveRows(gameId) : std::vector<std::string>();
    return launched;
}

// A case playing on after its launch draws from every source.
void drawAsACaseDoes() {
    for (int i = 0; i < 100; ++i) {
        randomBelow(1000);
        std::rand();
    }
    unsigned char bytes[333];
    sqlite3_randomness(sizeof bytes, bytes);
}

class KeptLaunchCopies : public ::testing::TestWithParam<LaunchAsked> {
protected:
    DeferredSyncs syncs;  // as the launched-captain fixtures defer them
};

TEST_P(KeptLaunchCopies, ACopyStartsWhereItsOwnLaunchWould) {
    const Launched launched = launchedInAFreshHome(GetParam());
    drawAsACaseDoes();
    const Launched copied = launchedInAFreshHome(GetParam());
    ASSERT_FALSE(launched.saveRows.empty());
    EXPECT_EQ(copied.files, launched.files);
    EXPECT_EQ(firstDifferingRow(launched.saveRows, copied.saveRows), "");
    EXPECT_EQ(std::vector<int>(std::begin(copied.next.game), std::end(copied.next.game)),
              std::vector<int>(std::begin(launched.next.game), std::end(launched.next.game)))
        << "the game's generator";
    EXPECT_EQ(std::vector<int>(std::begin(copied.next.library), std::end(copied.next.library)),
              std::vector<int>(std::begin(launched.next.library), std::end(launched.next.library)))
        << "the C library's rand";
    EXPECT_EQ(std::vector<int>(std::begin(copied.next.sqlite), std::end(copied.next.sqlite)),
              std::vector<int>(std::begin(launched.next.sqlite), std::end(launched.next.sqlite)))
        << "SQLite's random numbers";
}

INSTANTIATE_TEST_SUITE_P(LaunchesAsked, KeptLaunchCopies, ::testing::ValuesIn(kLaunchesAsked),
                         [](const ::testing::TestParamInfo<LaunchAsked>& info) { return info.param.name; });

}  // namespace
