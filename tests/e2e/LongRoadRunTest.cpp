// A new captain's long road into the story, over both galaxies, in this
// process on the real region map scene: she flies to and fro in her home
// quadrant (every turn passed by the map's own voyage steps, every ship met
// left) until the story director's first run comes due, puts in at her
// town, where the map shows again and the director rolls its first era
// stage. Nothing of the story is planted: the director's pick is its roll
// under the run's seed. The game is then continued on the real binary,
// whose save still holds the road.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/scene/KVRegionMapScene.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/road/VoyageRoadRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

// The director's first run: the game block a new game schedules.
constexpr int kDirectorTurn = 1560;
constexpr int kDirectorBlock = 15;
// The flag of the story under way.
constexpr int kStoryUnderWayFlag = 26;
// The pirate queen's first stage, the era it opens (the flag of the era
// under way) and the flag of her fleet out.
constexpr int kFirstStage = 2301;
constexpr int kEraFlag = 23;
constexpr int kQueensEra = 10;
constexpr int kFleetOutFlag = 2306;

class LongRoadRun : public VoyageRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    LongRoadRun() : VoyageRoadRun(std::string("long-road-") + GetParam().name + "-") { launchMapId = GetParam().mapId; }

    void SetUp() override {
        VoyageRoadRun::SetUp();
        KVMissionMakers::install();  // as the game installs them at launch
        KVOpponentMakers::install();
        KVCinemaCatalog::install();
    }

    int directorTurn() const { return saved(rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock)); }

    static std::string rowSql(const char* format, int value) {
        char sql[160];
        std::snprintf(sql, sizeof sql, format, value);
        return sql;
    }

    // The blocks due at any zone, as the save holds them.
    std::set<int> blocksAnywhere() const {
        std::set<int> blocks;
        for (int row = 0;; ++row) {
            const int block =
                saved(rowSql("SELECT blockId FROM GameBlockZone WHERE mapZoneId = -1 LIMIT 1 OFFSET %d;", row));
            if (block == -99) return blocks;
            blocks.insert(block);
        }
    }

    TemporaryHome home{"long-road"};
};

TEST_P(LongRoadRun, ANewCaptainFliesUntilTheDirectorsOwnRollOpensTheFirstEra) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    ASSERT_EQ(flag(kStoryUnderWayFlag), -99) << "the story waits for the director";
    ASSERT_EQ(directorTurn(), kDirectorTurn);

    // The first run, come due by flying: its era roll opens the pirate
    // queen's era, whose first stage waits at any zone.
    ASSERT_TRUE(flyUntilTurn(map, kDirectorTurn));
    EXPECT_GT(shipsMet(), 0) << "the flights met ships";
    ASSERT_TRUE(putInAtTown(map));
    map->commitGame();
    EXPECT_EQ(flag(kStoryUnderWayFlag), 1) << "the director's block set the story under way";
    const int secondRun = directorTurn();
    EXPECT_GT(secondRun, kDirectorTurn) << "the director comes back";
    ASSERT_EQ(blocksAnywhere().count(kFirstStage), 1u) << "the era roll picked the pirate queen's first stage";
    EXPECT_EQ(flag(kFirstStage), 1);

    // The first stage plays at the next world she lands on (not at her
    // town, the galaxy's first zone, where a block due anywhere never plays):
    // the queen's fleet is out, and her era runs.
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, anyZoneStop(map), told, "01-black-sails"));
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    EXPECT_TRUE(told);
    EXPECT_TRUE(readLine("the Vozezeri fleet has been sighted again"));
    ASSERT_EQ(blocksAnywhere().count(kFirstStage), 0u) << "the first stage played";
    EXPECT_EQ(flag(kEraFlag), kQueensEra);
    EXPECT_EQ(flag(kFleetOutFlag), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%Vozezeri has re-assembled%';"), 1)
        << "the galaxy hears of the queen";

    expectContinued(map, home.home(), "02-continued",
                    {{rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kStoryUnderWayFlag), 1,
                      "the story is still under way"},
                     {rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kEraFlag), kQueensEra,
                      "the queen's era still runs"},
                     {rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock), secondRun,
                      "the director's next run is kept"}});
}

INSTANTIATE_TEST_SUITE_P(Galaxies, LongRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
