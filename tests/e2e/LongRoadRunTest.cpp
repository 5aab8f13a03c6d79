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

// The vignette the director's first vignette roll picks under the run's
// seed on each galaxy (the two galaxies' flights meet different ships and
// so draw differently before it): its block, the choice the captain takes
// in it (0: it asks none) and the words its captain's log line holds.
struct FirstVignette {
    const char* galaxy;
    int block;
    int choice;
    const char* logWords;
};

// The palace herald's summons, which calls the captain to the prince's
// court; the Zudor dock workers' strike at the starport, where she pulls
// the wounded out.
constexpr FirstVignette kFirstVignettes[] = {{"DefaultMapV2", 5260, 0, "A palace herald reads your name"},
                                             {"DefaultMap", 4000, 4006, "Dock workers in Zudor armbands"}};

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

    static const FirstVignette& firstVignette() {
        for (const FirstVignette& vignette : kFirstVignettes) {
            if (std::string(vignette.galaxy) == GetParam().name) return vignette;
        }
        ADD_FAILURE() << "no vignette routed for " << GetParam().name;
        return kFirstVignettes[0];
    }

    int logged(const std::string& words) const {
        return saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%" + words + "%';");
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

    // The second run, come due by flying on: with the queen's era under
    // way it rolls no era but a vignette, which the next landing plays.
    const FirstVignette& vignette = firstVignette();
    ASSERT_EQ(blocksAnywhere().count(vignette.block), 0u);
    ASSERT_TRUE(flyUntilTurn(map, secondRun));
    ASSERT_TRUE(putInAtTown(map));
    map->commitGame();
    const int thirdRun = directorTurn();
    EXPECT_GT(thirdRun, secondRun) << "the director comes back again";
    ASSERT_EQ(blocksAnywhere().count(vignette.block), 1u) << "the vignette roll picked " << vignette.block;
    ASSERT_EQ(logged(vignette.logWords), 0);
    ASSERT_NE(landAt(map, anyZoneStop(map)), nullptr);
    if (vignette.choice != 0) choose(vignette.choice);
    readThroughStory("03-first-vignette");
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    EXPECT_EQ(blocksAnywhere().count(vignette.block), 0u) << "the vignette played";
    EXPECT_EQ(logged(vignette.logWords), 1) << "the captain's log tells the vignette";

    expectContinued(
        map, home.home(), "04-continued",
        {{rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kStoryUnderWayFlag), 1,
          "the story is still under way"},
         {rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kEraFlag), kQueensEra,
          "the queen's era still runs"},
         {"SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%" + std::string(vignette.logWords) + "%';", 1,
          "the vignette is kept in the log"},
         {rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock), thirdRun,
          "the director's next run is kept"}});
}

INSTANTIATE_TEST_SUITE_P(Galaxies, LongRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
