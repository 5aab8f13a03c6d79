// A file of the game damaged or gone while a captain plays: the moment that
// meets it takes the player to a screen the player can use (the main menu,
// which says what happened, or the map going on where the file is not read
// again), no error ends the program, the other captain's save is left byte
// for byte, and the next start lists that captain. One row of the table per
// damage and moment, each in a home of its own.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/KVStartupCheck.h"
#include "app/KWGMainMenu.h"
#include "db/KVECoreDb.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLayer.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVECoreDataModel.h"
#include "platform/CCApplication.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace fs = std::filesystem;

namespace {

// Runs a step of the game inside the next frame, as a screen's own update
// would, so what it raises meets the frame loop's guard.
class StepInAFrame : public engine::CCLayer {
public:
    explicit StepInAFrame(std::function<void()> step) : step_(std::move(step)) {}
    void update(float) override {
        unscheduleUpdate();
        step_();
    }

private:
    std::function<void()> step_;
};

enum class Reached { MainMenu, Map };

struct StorageCase {
    const char* name;
    std::function<void(int gameId)> damage;
    Reached reached;
    const char* told;  // the start of the sentence the main menu shows
};

const char* const kToldFileFailed = "The game could not read or write one of its files";

std::string documentsFile(const std::string& name) {
    return TemporaryHome::documents() + name;
}

void truncateTo(const std::string& path, uintmax_t size) {
    fs::resize_file(path, size);
}

void zeroed(const std::string& path) {
    const uintmax_t size = fs::file_size(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, '\0');
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The map goes on where the moment does not read the damaged file again
// (the save's own connection keeps a deleted file; the game data and the
// galaxy were read when the map opened); their next start says what is
// missing.
const StorageCase kStorageCases[] = {
    {"SaveTruncated", [](int id) { truncateTo(KWGGameDb::gameDbPath(id), 2048); }, Reached::MainMenu, kToldFileFailed},
    {"SaveDeleted", [](int id) { fs::remove(KWGGameDb::gameDbPath(id)); }, Reached::Map, ""},
    {"CoreTruncated", [](int) { truncateTo(KVECoreDb::playerFilePath(), 2048); }, Reached::MainMenu,
     "The list of captains (core.db) cannot be read"},
    {"CoreDeleted", [](int) { fs::remove(KVECoreDb::playerFilePath()); }, Reached::MainMenu, kToldFileFailed},
    {"DataTruncated", [](int) { truncateTo(KWGDataBaseDb::workingCopyPath(), 2048); }, Reached::Map, ""},
    {"DataZeroed", [](int) { zeroed(KWGDataBaseDb::workingCopyPath()); }, Reached::Map, ""},
    {"GalaxyTruncated", [](int) { truncateTo(documentsFile("map_1.db"), 2048); }, Reached::Map, ""},
};

class StorageFailureRun : public LaunchedStageRun, public ::testing::WithParamInterface<StorageCase> {
protected:
    StorageFailureRun() : LaunchedStageRun("storage-") {}
    void SetUp() override {
        otherId = launchFirstTemplateCaptain("Ada Venn");
        ASSERT_GT(otherId, 0);
        LaunchedStageRun::SetUp();
    }
    // Frames through the frame loop's guard, as the game runs them.
    void guardedFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::CCApplication::runGuardedFrame();
        }
    }
    void stepInAFrame(std::function<void()> step) {
        auto* layer = new StepInAFrame(std::move(step));
        layer->init();
        layer->autorelease();
        director->getRunningScene()->addChildKeepZ(layer);
        layer->scheduleUpdate();
        guardedFrames(1);
    }
    bool mainMenuShown() {
        engine::CCScene* running = director->getRunningScene();
        return running != nullptr && running->getChildByTag(kMainMenuTag) != nullptr;
    }
    bool listsCaptain(int id) {
        KVXCoreDb core;
        core.open();
        engine::CCArray* games = core.readSavedGames();
        bool listed = false;
        for (unsigned int i = 0; i < games->count(); ++i) {
            listed = listed || static_cast<KVECoreDataModel*>(games->objectAtIndex(i))->getId() == id;
        }
        core.close();
        return listed;
    }

    TemporaryHome home{"storage"};
    AppDelegate app;
    int otherId = -1;
};

}  // namespace

TEST_P(StorageFailureRun, AFileLostAtASavePointOnTheMap) {
    const StorageCase& row = GetParam();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const std::string otherSave = bytesOf(KWGGameDb::gameDbPath(otherId));
    row.damage(gameId);

    ASSERT_NO_THROW(stepInAFrame([map] {
        map->getGameData()->setTurn(map->getGameData()->getTurn() + 1);
        map->saveGame();
    }));
    ASSERT_NO_THROW(guardedFrames(30));
    if (row.reached == Reached::MainMenu) {
        ASSERT_TRUE(mainMenuShown());
        bool told = false;
        for (const std::string& text : labelTextsUnder(director->getRunningScene())) {
            told = told || text.rfind(row.told, 0) == 0;
        }
        EXPECT_TRUE(told) << row.told;
    } else {
        EXPECT_EQ(runningScreen<KVRegionMapScene>(), map);
    }
    EXPECT_EQ(bytesOf(KWGGameDb::gameDbPath(otherId)), otherSave);

    KVStartupCheck::Report start;
    ASSERT_NO_THROW(start = KVStartupCheck::run());
    EXPECT_NE(start.core, KVStartupCheck::CoreState::Unwritable);
    EXPECT_TRUE(listsCaptain(otherId));
}

INSTANTIATE_TEST_SUITE_P(Damages, StorageFailureRun, ::testing::ValuesIn(kStorageCases),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });
