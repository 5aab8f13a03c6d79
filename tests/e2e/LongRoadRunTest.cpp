// A new captain's long road into the story, over both galaxies, in this
// process on the real region map scene: she flies to and fro in her home
// quadrant (every turn passed by the map's own voyage steps, every ship met
// left) until the story director's first run comes due, puts in at her
// town, where the map shows again and the director rolls its first era
// stage, which plays at the next world she lands on. She flies on to the
// director's second run, whose vignette roll brings a merchant and a
// smuggler; the smuggler's flight is carried to her friend's world and paid.
// Nothing of the story is planted: each pick is the director's roll under
// the run's seed. The game is then continued on the real binary, whose save
// still holds the road.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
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
// The captain template launched: the Tracker.
constexpr int kTracker = 2;

// The vignette the director's first vignette roll picks under the run's
// seed on both galaxies: a local friend, the merchant Brannoc Vell, whose
// table holds a smuggler; signing her on makes her flight a story mission
// that pays on delivery, and the merchant stays a contact.
constexpr int kFirstVignette = 4040;
constexpr int kSignTheSmugglerOn = 4033;
constexpr int kSmugglersFlight = 4036;
constexpr int kMerchant = 4042;
constexpr int kFlightFare = 25000;
// The way she is set down: slipping away in the spice hall, the captain's
// charm her cover.
constexpr const char* kQuietWay = "Spice Hall Sneak";

class LongRoadRun : public VoyageRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    LongRoadRun() : VoyageRoadRun(std::string("long-road-") + GetParam().name + "-") {
        launchMapId = GetParam().mapId;
        launchTemplate = kTracker;
    }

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

    static std::string namesOf(const std::set<int>& blocks) {
        std::string names;
        for (int block : blocks) names += " " + std::to_string(block);
        return names;
    }

    int missions(int type) const {
        return saved(rowSql("SELECT COUNT(*) FROM GameMission WHERE missionType = %d;", type));
    }

    int logged(const std::string& words) const {
        return saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%" + words + "%';");
    }

    TemporaryHome home{"long-road"};
};

TEST_P(LongRoadRun, ANewCaptainFliesIntoTheFirstEraAndCarriesAVignetteToAPaidMission) {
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
    ASSERT_EQ(blocksAnywhere().count(kFirstVignette), 0u);
    ASSERT_TRUE(flyUntilTurn(map, secondRun));
    ASSERT_TRUE(putInAtTown(map));
    map->commitGame();
    const int thirdRun = directorTurn();
    EXPECT_GT(thirdRun, secondRun) << "the director comes back again";
    ASSERT_EQ(blocksAnywhere().count(kFirstVignette), 1u)
        << "the vignette roll did not pick " << kFirstVignette << "; due anywhere: " << namesOf(blocksAnywhere());
    EXPECT_EQ(flag(kFirstVignette), 1) << "the director marks its pick";

    // The local friend at the next world: the merchant buys the drinks and
    // the captain signs the smuggler on.
    KVZone* stop = landAt(map, anyZoneStop(map));
    ASSERT_NE(stop, nullptr);
    choose(kSignTheSmugglerOn);
    readThroughStory("03-local-friend");
    map->commitGame();
    EXPECT_EQ(blocksAnywhere().count(kFirstVignette), 0u) << "the vignette played";
    EXPECT_EQ(logged("Brannoc Vell pays for your drinks"), 1);
    EXPECT_EQ(logged("signs on as crew"), 1);
    EXPECT_GT(storyContact(kMerchant), 0) << "the merchant is a contact";

    // Taking off, the map plays the smuggler's favour: her flight is a
    // mission.
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    ASSERT_EQ(missions(kSmugglersFlight), 1) << "the smuggler's flight";

    // The flight flown: the smuggler set down at her friend's world, who
    // pays her fare.
    const std::string flight =
        std::to_string(saved(rowSql("SELECT _id FROM GameMission WHERE missionType = %d;", kSmugglersFlight)));
    const int step = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + flight + ";");
    ASSERT_GT(step, 0) << "the flight's step";
    const int before = map->getGameData()->getMoney();
    EXPECT_EQ(carryOutStep(map, step, kQuietWay, "05-smuggler-delivered"), kFlightFare);
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    EXPECT_EQ(missions(kSmugglersFlight), 0) << "the flight is done";
    EXPECT_EQ(logged("friend pays for her passage"), 1) << "the flight's end played";
    const int money = map->getGameData()->getMoney();
    EXPECT_EQ(money, before + kFlightFare) << "her fare in the money";

    expectContinued(map, home.home(), "06-continued",
                    {{rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kStoryUnderWayFlag), 1,
                      "the story is still under way"},
                     {rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kEraFlag), kQueensEra,
                      "the queen's era still runs"},
                     {rowSql("SELECT COUNT(*) FROM GameMission WHERE missionType = %d;", kSmugglersFlight), 0,
                      "the flight is kept done"},
                     {rowSql("SELECT money FROM GameData WHERE _id = %d;", gameId), money, "the money kept"},
                     {rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock), thirdRun,
                      "the director's next run is kept"}});
}

INSTANTIATE_TEST_SUITE_P(Galaxies, LongRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
