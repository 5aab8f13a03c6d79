// A captain launched twice with the same seed, each time into a fresh player
// home, gets the same save: every contact, face, trait, crew member and
// cargo row the launch draws, on each packaged galaxy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/RoadMaps.h"

namespace {

class SeededLaunchRepeats : public ::testing::TestWithParam<RoadMap> {
protected:
    // A launch in a home of its own; the save's rows.
    static std::vector<std::string> launchInAFreshHome(int mapId) {
        TemporaryHome home("seeded-launch");
        KVXCoreDb core;
        KWGDataDb data;
        core.open();
        data.open(false);
        const int gameId = launchFirstTemplateCaptain(core, data, "Wren Calder", mapId);
        data.close();
        core.close();
        EXPECT_GT(gameId, 0);
        return gameId > 0 ? launchedSaveRows(gameId) : std::vector<std::string>();
    }
};

TEST_P(SeededLaunchRepeats, TheSameSeedGivesTheSameSave) {
    const std::vector<std::string> first = launchInAFreshHome(GetParam().mapId);
    const std::vector<std::string> second = launchInAFreshHome(GetParam().mapId);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(firstDifferingRow(first, second), "");
}

INSTANTIATE_TEST_SUITE_P(Galaxies, SeededLaunchRepeats, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
