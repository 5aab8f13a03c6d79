// Every numbered cinematic of the game, played headless from start to end by
// taps and again skipped with the skip-all button, over the same save: both
// ways leave the scene, and both leave the same story rows in the save (the
// effects are written while the script is built, so skipping keeps them).
// A picture of each scene's middle is kept in the build's screenshots folder.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "db/KWGGameDb.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/cinema/KVCinemaDefeat.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "models/GameRandom.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/StageScreenshot.h"

namespace {

struct CinemaRun {
    const char* name;
    int eventId;
    float middleSeconds;  // when the screenshot is taken
    bool writesStory;     // the scene changes story rows of the save
    int storyFlag;        // set before the scene plays; 0 = none
};

void PrintTo(const CinemaRun& run, std::ostream* out) {
    *out << run.name;
}

const CinemaRun kCinemaRuns[] = {
    {"DeathWarrant", 4100, 6, false, 0},
    {"AssassinWarrant", 4104, 6, false, 0},
    {"GangDefeat", 4106, 5, false, 0},
    {"HunterDefeat", 4107, 5, false, 0},
    {"VoidExecution", 4109, 5, false, 0},
    {"Opening", 5001, 12, false, 0},
    {"QuadrantArrival", 9000, 6, true, 0},
    {"StarportUprising", 4000, 24, false, 0},
    {"StarportAssault", 4008, 29, false, 0},
    // The captain led the fight: the address pays every reward it has.
    {"XenoVictory", 9001, 6, true, 9010},
    {"HuntersHail", 4102, 6, false, 0},
    {"CaptureWarrant", 4103, 6, false, 0},
    {"HunterExecution", 4105, 5, false, 0},
    {"HunterBargain", 4108, 5, false, 0},
    {"VaultBreakIn", 2022, 4, false, 0},
    {"FoundingAddress", 6000, 6, false, 0},
    {"CureAddress", 8000, 6, false, 0},
    {"CoalitionAddress", 10001, 6, false, 0},
    {"LabApproach", 5419, 6, false, 0},
    {"LabCollapse", 5422, 6, false, 0},
    {"LabVatRoom", 5423, 6, false, 0},
};

class KVCinemaRunTest : public CinemaStage, public ::testing::WithParamInterface<CinemaRun> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CinemaStage::SetUp());
        // The story data sets these before the scenes that read them.
        setFlag(9011, map->getGameData()->getRegionId());
        setFlag(4102, firstContactId());
        zoneId = landInTheRegion();
        setFlag(9013, zoneId);
        if (GetParam().storyFlag != 0) setFlag(GetParam().storyFlag);
        map->commitGame();
        spareTheCaptain();
        std::filesystem::copy_file(KWGGameDb::gameDbPath(gameId), backupPath(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Defeats end with the captain alive, so that both runs can play them.
    void spareTheCaptain() { map->getGameData()->setDefeatMode(1); }
    int firstContactId() { return saved("SELECT _id FROM GameContact ORDER BY _id LIMIT 1;"); }
    std::string backupPath() { return std::string(KWGGameDb::gameDbPath(gameId)) + ".before"; }
    void restoreSave() {
        map.reset();
        std::filesystem::copy_file(backupPath(), KWGGameDb::gameDbPath(gameId),
                                   std::filesystem::copy_options::overwrite_existing);
        reopenGame();
        spareTheCaptain();
        map->setLandedZoneId(zoneId);
    }

    int zoneId = 0;  // the ship has landed here, where the address is given
};

TEST_P(KVCinemaRunTest, PlayedOrSkippedTheSceneLeavesTheSameStoryRows) {
    const CinemaRun& run = GetParam();
    const std::string before = storyRows();

    setRandomSeed(77);
    KVCinemaBase* scene = playCinema(run.eventId);
    ASSERT_NE(scene, nullptr);
    // The story check holds a defeat scene to play only where the captain
    // has lost: it knows the defeats by the story ids' list.
    const bool listed = std::find(std::begin(KVStoryIds::kDefeatCinemas), std::end(KVStoryIds::kDefeatCinemas),
                                  run.eventId) != std::end(KVStoryIds::kDefeatCinemas);
    EXPECT_EQ(dynamic_cast<KVCinemaDefeat*>(scene) != nullptr, listed) << "a defeat scene is listed as a defeat";
    advance(run.middleSeconds);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/cinema_" + run.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, 1600, 900, [this] { frame(); })) << shot;
    ASSERT_TRUE(tapThrough()) << "played to its end, the scene leaves";
    const std::string played = storyRows();

    restoreSave();
    EXPECT_EQ(storyRows(), before);
    setRandomSeed(77);
    ASSERT_NE(playCinema(run.eventId), nullptr);
    advance(1.0f);
    ASSERT_TRUE(skipThrough()) << "skip all leaves the scene";
    const std::string skipped = storyRows();

    EXPECT_EQ(skipped, played);
    if (run.writesStory) {
        EXPECT_NE(played, before) << "the scene sets up its story arc";
    } else {
        EXPECT_EQ(played, before) << "the scene only tells";
    }
}

INSTANTIATE_TEST_SUITE_P(Cinematics, KVCinemaRunTest, ::testing::ValuesIn(kCinemaRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KVCinemaCatalogTest, KnowsTheScenesItMakes) {
    for (const CinemaRun& run : kCinemaRuns) EXPECT_TRUE(KVCinemaCatalog::has(run.eventId)) << run.name;
    for (int id : {0, 2, 2020, 4101, 5000}) EXPECT_FALSE(KVCinemaCatalog::has(id)) << id;
}

}  // namespace
