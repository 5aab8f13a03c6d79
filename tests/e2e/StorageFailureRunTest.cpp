// A file of the game damaged or gone while a captain plays: the moment that
// meets it takes the player to a screen the player can use (the main menu,
// which says what happened, or the map going on where the file is not read
// again), no error ends the program, a damaged save is left as it was
// found, the other captain's save is left byte for byte, and the next start
// lists that captain. Then a full or read-only disk at the moments that
// write, each played from its own screen (a voyage tapped on the map, the
// exchange's Purchase, the refuel screen's Pay) with the input delivered as
// the platform delivers it: the last committed state kept, a sentence that
// says so, and a clean next start. One row of a table per damage or disk
// state and moment, each in a home of its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/KVGameScreens.h"
#include "app/KVStartupCheck.h"
#include "app/KWGMainMenu.h"
#include "db/KVECoreDb.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/WriteFailureSeam.h"
#include "engine/CCArray.h"
#include "engine/CCLayer.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeBuyCell.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVECoreDataModel.h"
#include "platform/CCApplication.h"
#include "platform/base/FrameClock.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/zone/TownZone.h"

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
    const char* told;                      // the start of the sentence the main menu shows
    bool saveLeftAsFound = false;          // the damaged save's bytes stay as the damage left them
    const char* nextStartTells = nullptr;  // the start of a notice the next start gives
};

const char* const kToldFileFailed = "The game could not read or write one of its files";
const char* const kToldFileMissing = "A file of the game is missing, so the game came back to the main menu.";
const char* const kToldFileDamaged = "A file of the game is damaged, so the game came back to the main menu.";
const char* const kToldGalaxyDamaged = "The galaxy file map_1.db is missing or damaged";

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

// A galaxy file that opens with its key and holds no table at all, put in
// place of the one the running game reads.
void replaceWithTablelessGalaxy(const std::string& path) {
    const std::string made = path + ".tableless";
    {
        CppSQLite3DB galaxy;
        openKeyed(galaxy, made, KVEDbKeys::map());
        galaxy.execute("pragma user_version=1;");
        galaxy.close();
    }
    fs::rename(made, path);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every menu item under node, depth first.
void collectMenuItems(engine::CCNode* node, std::vector<engine::CCMenuItemSprite*>& items) {
    if (auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node)) {
        items.push_back(item);
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectMenuItems(child, items);
    }
}

std::vector<engine::CCMenuItemSprite*> menuItemsUnder(engine::CCNode* node) {
    std::vector<engine::CCMenuItemSprite*> items;
    if (node != nullptr) {
        collectMenuItems(node, items);
    }
    return items;
}

// Frames run as the display link runs them, so the map goes on after the
// save point and meets what its connections cannot read or write any more
// (a save deleted under its connection answers read-only, and the menu
// names it missing; a file that does not read, damaged); a galaxy read
// when the map opened is not read again. The next start says what is
// missing.
const StorageCase kStorageCases[] = {
    {"SaveTruncated", [](int id) { truncateTo(KWGGameDb::gameDbPath(id), 2048); }, Reached::MainMenu, kToldFileFailed,
     true},
    {"SaveZeroed", [](int id) { zeroed(KWGGameDb::gameDbPath(id)); }, Reached::MainMenu, kToldFileFailed, true},
    {"SaveDeleted", [](int id) { fs::remove(KWGGameDb::gameDbPath(id)); }, Reached::MainMenu, kToldFileMissing},
    // As in a fight, which keeps the save's locks and its journal open: the
    // commits of a deleted save would go on without a word.
    {"SaveDeletedWhileLocksHeld",
     [](int id) {
         KVRegionMapScene* map = KVRegionMapScene::live();
         map->getGameDb()->holdLocks(true);
         map->getGameData()->setTurn(map->getGameData()->getTurn() + 1);
         map->saveGame();
         fs::remove(KWGGameDb::gameDbPath(id));
     },
     Reached::MainMenu, kToldFileMissing},
    {"CoreTruncated", [](int) { truncateTo(KVECoreDb::playerFilePath(), 2048); }, Reached::MainMenu,
     "The list of captains (core.db) cannot be read"},
    {"CoreDeleted", [](int) { fs::remove(KVECoreDb::playerFilePath()); }, Reached::MainMenu, kToldFileMissing},
    {"DataTruncated", [](int) { truncateTo(KWGDataBaseDb::workingCopyPath(), 2048); }, Reached::MainMenu,
     kToldFileDamaged},
    {"DataZeroed", [](int) { zeroed(KWGDataBaseDb::workingCopyPath()); }, Reached::MainMenu, kToldFileDamaged},
    // Cut to nothing, the copy reads as an empty database that has no table.
    {"DataEmptied", [](int) { truncateTo(KWGDataBaseDb::workingCopyPath(), 0); }, Reached::MainMenu, kToldFileDamaged},
    {"GalaxyTruncated", [](int) { truncateTo(documentsFile("map_1.db"), 2048); }, Reached::Map, "", false,
     kToldGalaxyDamaged},
    // An empty or tableless galaxy is as damaged as one that does not read.
    {"GalaxyEmptied", [](int) { truncateTo(documentsFile("map_1.db"), 0); }, Reached::Map, "", false,
     kToldGalaxyDamaged},
    {"GalaxyTableless", [](int) { replaceWithTablelessGalaxy(documentsFile("map_1.db")); }, Reached::Map, "", false,
     kToldGalaxyDamaged},
};

class StorageRun : public LaunchedStageRun {
protected:
    StorageRun() : LaunchedStageRun("storage-") {}
    void SetUp() override {
        otherId = launchFirstTemplateCaptain("Ada Venn");
        ASSERT_GT(otherId, 0);
        LaunchedStageRun::SetUp();
    }
    // Frames through the frame loop's guard, as the display link runs them.
    void guardedFrames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::FrameClock::advanceFrame();
            engine::CCApplication::runGuardedFrame();
        }
    }
    // A tap where the player sees the node, delivered as the platform
    // delivers input: inside the same guard.
    void guardedTap(engine::CCNode* node) {
        ASSERT_NE(node, nullptr);
        const engine::CCPoint at = worldCentre(node);
        engine::CCApplication::runGuarded([&] { tap(at.x * kShotScale, at.y * kShotScale); });
    }
    bool menuSays(const char* sentenceStart) {
        for (const std::string& text : labelTextsUnder(director->getRunningScene())) {
            if (text.rfind(sentenceStart, 0) == 0) {
                return true;
            }
        }
        return false;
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

    // The next start: the check runs, the list is usable and lists the
    // other captain.
    void expectACleanNextStart() {
        KVStartupCheck::Report start;
        ASSERT_NO_THROW(start = KVStartupCheck::run());
        EXPECT_NE(start.core, KVStartupCheck::CoreState::Unwritable);
        EXPECT_TRUE(listsCaptain(otherId));
    }

    TemporaryHome home{"storage"};
    AppDelegate app;
    int otherId = -1;
};

class StorageFailureRun : public StorageRun, public ::testing::WithParamInterface<StorageCase> {};

// ---- The disk states and the moments that write

enum class Moment { Voyage, Purchase, Refuel };

struct DiskMomentCase {
    const char* name;
    WriteFailureSeam::Kind disk;
    Moment moment;
    const char* told;  // the start of the sentence the main menu shows
};

const char* const kToldDiskFull = "The disk is full, so the game could not save";
const char* const kToldNotWritable = "The game's folder cannot be written, so the game could not save";

const DiskMomentCase kDiskMoments[] = {
    {"FullDuringAVoyage", WriteFailureSeam::Kind::DiskFull, Moment::Voyage, kToldDiskFull},
    {"FullAtAPurchase", WriteFailureSeam::Kind::DiskFull, Moment::Purchase, kToldDiskFull},
    {"FullAtARefuel", WriteFailureSeam::Kind::DiskFull, Moment::Refuel, kToldDiskFull},
    // The save's journal is already open under the running map: its writes
    // fail as on a file system remounted read-only, with an I/O error the
    // system answers EROFS, told as the folder that cannot be written.
    {"ReadOnlyDuringAVoyage", WriteFailureSeam::Kind::ReadOnly, Moment::Voyage, kToldNotWritable},
    {"ReadOnlyAtAPurchase", WriteFailureSeam::Kind::ReadOnly, Moment::Purchase, kToldNotWritable},
};

// What the committed save holds of the moments' changes.
struct CommittedState {
    int money;
    int turn;
    int fuel;
    int tileX;
    int cargo;
    bool operator==(const CommittedState& other) const {
        return money == other.money && turn == other.turn && fuel == other.fuel && tileX == other.tileX &&
               cargo == other.cargo;
    }
};

void PrintTo(const CommittedState& state, std::ostream* out) {
    *out << "money " << state.money << ", turn " << state.turn << ", fuel " << state.fuel << ", tile x " << state.tileX
         << ", cargo " << state.cargo;
}

class DiskStateRun : public StorageRun, public ::testing::WithParamInterface<DiskMomentCase> {
protected:
    void TearDown() override {
        WriteFailureSeam::clear();
        StorageRun::TearDown();
    }
    CommittedState committed() const {
        return {saved("SELECT money FROM GameData;"), saved("SELECT turn FROM GameData;"),
                saved("SELECT fuel FROM GameShip WHERE active = 1;"),
                saved("SELECT tileX FROM GameShip WHERE active = 1;"),
                saved("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo;")};
    }
    // Lands on the captain's town and opens the screen of the moment; the
    // button that performs it, or null.
    engine::CCNode* openMomentScreen(KVRegionMapScene* map, Moment moment) {
        const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
        KVZone* hub = zoneId > 0 ? landAt(map, zoneId) : nullptr;
        if (hub == nullptr) {
            return nullptr;
        }
        return moment == Moment::Purchase ? openPurchase(hub) : openRefuel(map, hub);
    }
    engine::CCNode* openPurchase(KVZone* hub) {
        tapNode(buyCargoButton(hub));
        KVZoneExchangeBuy* buy = runningScreen<KVZoneExchangeBuy>();
        if (buy == nullptr || buy->getResourceRows()->count() == 0) {
            return nullptr;
        }
        KVZoneExchangeBuyCell* cell = KVZoneExchangeBuyCell::create();
        cell->setIdx(0);
        buy->tableCellTouched(buy->getTableView(), cell);
        advance(0.3f);
        return buttonCaptioned(buy->getPaneContent(), "Purchase");
    }
    engine::CCNode* openRefuel(KVRegionMapScene* map, KVZone* hub) {
        // Tanks half empty and committed, so Pay has fuel to buy.
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        ship->setFuel(ship->getFuelMax() / 2);
        map->getGameDb()->updateShipPosition(ship->getId(), ship->getTileX(), ship->getTileY(), ship->getFacingDir(),
                                             ship->getFuel());
        map->commitGame();
        engine::CCNode* tile = hub->getTasksBar()->getChildByTag(kKVZoneTaskTileTag + KVZonePanelRefuel);
        std::vector<engine::CCMenu*> menus = childrenOf<engine::CCMenu>(tile);
        if (menus.size() != 2) {
            return nullptr;
        }
        tapNode(findDescendant<engine::CCMenuItemSprite>(menus[1]));
        advance(0.5f);
        KVZoneStarportRepair* refuel = runningScreen<KVZoneStarportRepair>();
        return refuel != nullptr && refuel->getFuelAmount() > 0 ? refuel->getPayButton() : nullptr;
    }
    engine::CCNode* buyCargoButton(KVZone* hub) {
        engine::CCNode* panel = hub->getTasksBar()->getChildByTag(kKVZoneExchangePanelTag);
        for (engine::CCMenuItemSprite* item : menuItemsUnder(panel)) {
            auto* side = dynamic_cast<engine::CCInteger*>(item->getUserObject());
            if (side != nullptr && side->getValue() == kExchangeBuySide) {
                return item;
            }
        }
        return nullptr;
    }
    engine::CCNode* buttonCaptioned(engine::CCNode* under, const std::string& caption) {
        for (engine::CCMenuItemSprite* item : menuItemsUnder(under)) {
            if (item->getCaption() == caption) {
                return item;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_P(StorageFailureRun, AFileLostAtASavePointOnTheMap) {
    const StorageCase& row = GetParam();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const std::string otherSave = bytesOf(KWGGameDb::gameDbPath(otherId));
    row.damage(gameId);
    const std::string damagedSave = bytesOf(KWGGameDb::gameDbPath(gameId));

    ASSERT_NO_THROW(stepInAFrame([map] {
        map->getGameData()->setTurn(map->getGameData()->getTurn() + 1);
        map->saveGame();
    }));
    ASSERT_NO_THROW(guardedFrames(30));
    if (row.reached == Reached::MainMenu) {
        ASSERT_TRUE(mainMenuShown());
        EXPECT_TRUE(menuSays(row.told)) << row.told;
    } else {
        EXPECT_EQ(runningScreen<KVRegionMapScene>(), map);
    }
    EXPECT_EQ(bytesOf(KWGGameDb::gameDbPath(otherId)), otherSave);
    if (row.saveLeftAsFound) {
        EXPECT_TRUE(bytesOf(KWGGameDb::gameDbPath(gameId)) == damagedSave) << "the damaged save was written on";
    }
    expectACleanNextStart();
    if (row.saveLeftAsFound) {
        EXPECT_TRUE(bytesOf(KWGGameDb::gameDbPath(gameId)) == damagedSave) << "the next start wrote on the save";
    }
    if (row.nextStartTells != nullptr) {
        const std::vector<std::string> notices = KVStartupCheck::run().notices;
        EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [&](const std::string& notice) {
            return notice.rfind(row.nextStartTells, 0) == 0;
        })) << row.nextStartTells;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, StorageFailureRun, ::testing::ValuesIn(kStorageCases),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

TEST_P(DiskStateRun, TheMomentKeepsTheLastCommittedStateAndSaysSo) {
    const DiskMomentCase& row = GetParam();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCNode* perform = nullptr;
    if (row.moment != Moment::Voyage) {
        perform = openMomentScreen(map, row.moment);
        ASSERT_NE(perform, nullptr) << "the moment's screen and its button";
    }
    const CommittedState before = committed();
    const std::string otherSave = bytesOf(KWGGameDb::gameDbPath(otherId));

    WriteFailureSeam::set(row.disk);
    if (row.moment == Moment::Voyage) {
        // Six tiles left of the ship, which the map keeps at the window's middle.
        const engine::CCPoint target(kRunWidth / 2 - 96, kRunHeight / 2);
        engine::CCApplication::runGuarded([&] { tap(target.x * kShotScale, target.y * kShotScale); });
    } else {
        ASSERT_NO_FATAL_FAILURE(guardedTap(perform));
    }
    for (int frame = 0; frame < 600 && !mainMenuShown(); ++frame) {
        ASSERT_NO_THROW(guardedFrames(1));
    }
    ASSERT_NO_THROW(guardedFrames(30));
    WriteFailureSeam::clear();

    ASSERT_TRUE(mainMenuShown());
    EXPECT_TRUE(menuSays(row.told)) << row.told;
    EXPECT_EQ(committed(), before);
    EXPECT_EQ(bytesOf(KWGGameDb::gameDbPath(otherId)), otherSave);
    expectACleanNextStart();
    EXPECT_NE(KVStartupCheck::readSaveSummary(KWGGameDb::gameDbPath(gameId), gameId), nullptr)
        << "the captain's save reads whole";
}

// ---- A save whose rows the game cannot play

struct ContradictionCase {
    const char* name;
    const char* sql;  // run on the captain's save before the map opens
};

const ContradictionCase kContradictions[] = {
    {"NoActiveShip", "UPDATE GameShip SET active = 0;"},
    {"NoShip", "DELETE FROM GameShip;"},
    {"NoCaptain", "DELETE FROM Character WHERE _id = 1;"},
    {"LevelAtTheTopOfAnInt", "UPDATE Character SET level = 2147483647;"},
    {"TurnAtTheTopOfAnInt", "UPDATE GameData SET turn = 2147483647;"},
    {"VersionSetBack", "pragma user_version=1;"},
    {"TriggerOnGameData",
     "CREATE TRIGGER rich AFTER UPDATE ON GameData BEGIN UPDATE GameData SET money = 9999999; END;"},
};

class ContradictorySaveRun : public StorageRun, public ::testing::WithParamInterface<ContradictionCase> {
protected:
    // The save is told as damaged on the main menu, left as it was found,
    // and no file of it stays locked behind the menu.
    void expectToldAsDamagedOnceOpenedBy(const std::function<void()>& opener, int frames) {
        KVGameScreens::install();
        openKeyed(KWGGameDb::gameDbPath(gameId), KVEDbKeys::save())->execute(GetParam().sql);
        const std::string damaged = bytesOf(KWGGameDb::gameDbPath(gameId));
        runScene(engine::CCScene::create());
        ASSERT_NO_THROW(stepInAFrame(opener));
        for (int frame = 0; frame < frames && !mainMenuShown(); ++frame) {
            ASSERT_NO_THROW(guardedFrames(1));
        }
        ASSERT_NO_THROW(guardedFrames(30));
        ASSERT_TRUE(mainMenuShown());
        EXPECT_TRUE(menuSays(kToldFileDamaged)) << kToldFileDamaged;
        EXPECT_TRUE(bytesOf(KWGGameDb::gameDbPath(gameId)) == damaged) << "the damaged save was written on";
        auto save = openKeyed(KWGGameDb::gameDbPath(gameId), KVEDbKeys::save());
        EXPECT_NO_THROW(save->execute("BEGIN IMMEDIATE; ROLLBACK;")) << "the save stayed locked";
    }
};

TEST_P(ContradictorySaveRun, IsToldAsDamagedWhenTheMapOpens) {
    expectToldAsDamagedOnceOpenedBy(
        [] {
            KVScreenArgs args;
            KVScreens::open(KVScreenId::RegionMap, args);
        },
        120);
}

// Launched from the captain list: the loading screen's steps run, and the
// last opens the map; the loading screen that fails is let go whole (the
// sanitizer's leak check sees to that).
TEST_P(ContradictorySaveRun, IsToldAsDamagedWhenTheLoadingScreenOpensTheMap) {
    expectToldAsDamagedOnceOpenedBy(
        [this] {
            KVScreenArgs args;
            args.id = gameId;
            args.mode = 0;  // a living captain: the map, not the game-over screen
            KVScreens::open(KVScreenId::LoadingScene, args);
        },
        600);
}

INSTANTIATE_TEST_SUITE_P(Contradictions, ContradictorySaveRun, ::testing::ValuesIn(kContradictions),
                         [](const ::testing::TestParamInfo<ContradictionCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(DiskStates, DiskStateRun, ::testing::ValuesIn(kDiskMoments),
                         [](const ::testing::TestParamInfo<DiskMomentCase>& info) { return info.param.name; });
