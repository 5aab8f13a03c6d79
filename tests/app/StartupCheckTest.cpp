// The start of the game after a kill or with damaged player files: a launch
// killed at any step leaves only whole captains listed at the next start, and
// every damaged, missing or unwritable file is met by a sentence, the main
// menu and a captain list that still works, with every other captain's files
// left as they were.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVMenuManageGames.h"
#include "app/KVSaveSlotRestorer.h"
#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "app/KVStartupCheck.h"
#include "app/KWGMainMenu.h"
#include "db/KVECoreDb.h"
#include "db/KVESaveFiles.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItem.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameLaunch.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapModel.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace fs = std::filesystem;

namespace {

// A launch that kills its own process at the named step, as a power cut or
// a killed window would.
class KilledLaunch : public KVNewGameLaunch {
public:
    KilledLaunch(KVXCoreDb& core, KWGDataDb& data, std::string step)
        : KVNewGameLaunch(core, data), m_step(std::move(step)) {}

protected:
    void stepDone(const char* step) override {
        if (m_step == step) {
            ::kill(::getpid(), SIGKILL);
        }
    }

private:
    std::string m_step;
};

// Launches a captain from the first built-in template in a child process
// with connections of its own; the child dies at killStep (never, for "").
// Answers the child's wait status.
int launchInChild(const std::string& killStep) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 3;
        {
            KVXCoreDb core;
            core.open();
            KWGDataDb data;
            data.open(false);
            LaunchWizard wizard;
            KVNewGameLaunchChoices choices;
            if (firstTemplateChoices(core, data, wizard, choices, "Wren Calder")) {
                KilledLaunch launch(core, data, killStep);
                status = launch.launch(choices).readyForLoadingScene ? 0 : 1;
            }
            data.close();
            core.close();
        }
        ::_exit(status);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

std::vector<int> listedCaptains() {
    KVXCoreDb core;
    core.open();
    std::vector<int> ids;
    engine::CCArray* games = core.readSavedGames();
    for (unsigned int i = 0; i < games->count(); ++i) {
        ids.push_back(static_cast<KVECoreDataModel*>(games->objectAtIndex(i))->getId());
    }
    core.close();
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool saveIsWhole(int gameId) {
    return KVStartupCheck::readSaveSummary(KWGGameDb::gameDbPath(gameId), gameId) != nullptr;
}

}  // namespace

// ---- Kills during a launch

class LaunchKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The child processes find the core database, its templates and the
        // game-data copy made.
        KVXCoreDb core;
        core.open();
        core.close();
        KWGDataDb data;
        data.open(false);
        data.close();
    }

    TemporaryHome m_home{"kill"};
};

TEST_F(LaunchKillTest, AStartAfterAKillListsOnlyWholeCaptains) {
    const int whole = launchInChild("");
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << "the first launch fails";
    ASSERT_EQ(listedCaptains(), std::vector<int>{1});
    const std::string firstSave = readWholeFile(KWGGameDb::gameDbPath(1));

    struct Kill {
        const char* step;
        bool listedAfter;  // the save was committed before the kill: the start finishes the launch
    };
    const Kill kills[] = {
        {"core rows", false}, {"save created", false}, {"location", false},
        {"crew", false},      {"contacts", false},     {"save seeded", true},
    };
    std::vector<int> expected{1};
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.step);
        const int status = launchInChild(kill.step);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const int killedId = KVESaveFiles::highestGameIdOnDisk();

        KVStartupCheck::run();

        if (kill.listedAfter) {
            expected.push_back(killedId);
        }
        EXPECT_EQ(listedCaptains(), expected);
        for (int gameId : listedCaptains()) {
            EXPECT_TRUE(saveIsWhole(gameId)) << "captain " << gameId;
        }
        // Nothing of a launch that never completed stays behind.
        EXPECT_TRUE(KVESaveFiles::launchMarkerIds().empty());
        EXPECT_EQ(KVESaveFiles::savedGameIds(), expected);
        EXPECT_EQ(readWholeFile(KWGGameDb::gameDbPath(1)), firstSave);
    }
    // The next captain takes an id no file bore, and is whole.
    const int after = launchInChild("");
    ASSERT_TRUE(WIFEXITED(after) && WEXITSTATUS(after) == 0);
    EXPECT_EQ(listedCaptains().size(), expected.size() + 1);
}

// A list of captains rebuilt from a save (the core database lost, the start
// listing the captain again) lists the captain as the launch listed it: every field the list shows, the look with
// its weapons and the starting profession among them. Only the galaxy's name
// lives in the core database alone.
TEST_F(LaunchKillTest, ARebuiltListNamesTheCaptainAsTheLaunchDid) {
    const int whole = launchInChild("");
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << "the launch fails";
    KVXCoreDb core;
    core.open();
    auto* launched = static_cast<KVECoreDataModel*>(core.readSavedGames()->objectAtIndex(0));
    launched->retain();
    core.close();
    // The list of captains lost: the start lists the captain from the save.
    ASSERT_TRUE(fs::remove(KVECoreDb::playerFilePath()));
    KVStartupCheck::run();
    core.open();
    engine::CCArray* rows = core.readSavedGames();
    ASSERT_EQ(rows->count(), 1u);
    auto* rebuilt = static_cast<KVECoreDataModel*>(rows->objectAtIndex(0));
    rebuilt->retain();
    core.close();
    struct Field {
        const char* name;
        std::function<std::string(KVECoreDataModel*)> read;
    };
    auto number = [](int (KVECoreDataModel::*get)() const) {
        return [get](KVECoreDataModel* row) { return std::to_string((row->*get)()); };
    };
    const Field fields[] = {
        {"id", number(&KVECoreDataModel::getId)},
        {"title", [](KVECoreDataModel* row) { return row->getGame_title(); }},
        {"look", [](KVECoreDataModel* row) { return row->getGame_setup1(); }},
        {"profession", [](KVECoreDataModel* row) { return row->getGame_setup2(); }},
        {"faction", number(&KVECoreDataModel::getFactionId)},
        {"difficulty", number(&KVECoreDataModel::getDifficult)},
        {"character", number(&KVECoreDataModel::getCharacter_id)},
        {"level", number(&KVECoreDataModel::getLevel)},
        {"turn", number(&KVECoreDataModel::getTurn)},
        {"galaxy", number(&KVECoreDataModel::getRegion_id)},
        {"galaxy seed", [](KVECoreDataModel* row) { return row->getMapSeed(); }},
        {"ship", number(&KVECoreDataModel::getShipId)},
        {"ship name", [](KVECoreDataModel* row) { return row->getShipName(); }},
        {"status", number(&KVECoreDataModel::getStatus)},
    };
    for (const Field& field : fields) {
        EXPECT_EQ(field.read(rebuilt), field.read(launched)) << field.name;
    }
    EXPECT_GT(rebuilt->getFactionId(), 0) << "a charter, not Indie";
    rebuilt->release();
    launched->release();
}

// A save damaged in pages its summary does not read is still damaged: the
// start and the captain list see it before the game writes on top of it.
TEST_F(LaunchKillTest, ASaveDamagedInItsInnerPagesIsNotTakenForWhole) {
    const int whole = launchInChild("");
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << "the launch fails";
    const std::string path = KWGGameDb::gameDbPath(1);
    std::string bytes = readWholeFile(path);
    const size_t page = 4096;
    const size_t pages = bytes.size() / page;
    ASSERT_GT(pages, 8u);
    // Every page but the first eight: the summary's rows live in tables
    // made first.
    for (size_t at = 8 * page; at + page <= bytes.size(); at += page) {
        for (size_t i = at + 100; i < at + 164; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(saveIsWhole(1));
    EXPECT_FALSE(KVSaveSlotSummary::read(path).isReadable());
}

// ---- Damaged player files

namespace {

class DamagedFilesTest : public StoredGamesStage {
protected:
    // What one case does to the player's files and what the start must show.
    struct Damage {
        const char* name;
        std::function<void()> apply;
        bool menuWithFiles;                // the menu offers the screens that need the files
        const char* noticeStart;           // the start of the sentence shown; empty for none
        std::vector<std::string> changed;  // documents files the case itself changes
    };

    std::string caches() const { return documents() + "../Library/Caches/"; }

    // Two captains with saves, one with a slot: the player's files.
    void writeCaptains() {
        KVXCoreDb core;
        core.open();
        core.upgradeSchema();  // as the menu leaves it, so that a start writes nothing to it
        first = addCaptain(core, "Ilse Varro", 3, 0, 40);
        second = addCaptain(core, "Doran Pike", 9, 0, 120);
        core.close();
        SaveRows rows;
        writeSave(first, rows);
        rows.captain = "Doran Pike";
        rows.turn = 120;
        rows.level = 9;
        writeSave(second, rows);
        writeFile(KVSaveSlots::slotPath(savePath(first), 1), fileBytes(savePath(first)));
    }

    std::map<std::string, std::string> documentFiles() const {
        std::map<std::string, std::string> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(documents(), error)) {
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] = fileBytes(entry.path().string());
            }
        }
        return files;
    }

    static void flipBytes(const std::string& path, size_t from) {
        std::string bytes = fileBytes(path);
        for (size_t i = from; i < bytes.size() && i < from + 64; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        }
        writeFile(path, bytes);
    }

    static void truncate(const std::string& path, size_t size) { fs::resize_file(path, size); }

    static void replaceWithFile(const std::string& folder) {
        fs::remove_all(folder);
        std::ofstream(folder.substr(0, folder.size() - 1)) << "not a folder";
    }

    int first = -1;
    int second = -1;
};

}  // namespace

TEST_F(DamagedFilesTest, EveryDamagedFileIsReportedAndTheCaptainListStillOpens) {
    const std::string core = "core.db";
    const Damage damages[] = {
        {"core missing", [this] { fs::remove(documents() + "core.db"); }, true, "2 captains missing", {"core.db"}},
        {"core empty", [this] { truncate(documents() + "core.db", 0); }, true, "2 captains missing", {"core.db"}},
        {"core truncated",
         [this] { truncate(documents() + "core.db", 5000); },
         true,
         "The list of captains (core.db)",
         {}},
        {"core bytes flipped",
         [this] { flipBytes(documents() + "core.db", 4000); },
         true,
         "The list of captains (core.db)",
         {}},
        {"core another file",
         [this] { writeFile(documents() + "core.db", "<html>hi</html>"); },
         true,
         "The list of captains (core.db)",
         {}},
        {"core a folder",
         [this] {
             fs::remove(documents() + "core.db");
             fs::create_directory(documents() + "core.db");
         },
         true,
         "The list of captains (core.db)",
         {"core.db"}},
        {"save truncated", [this] { truncate(savePath(first), 100); }, true, "The save of Ilse Varro is missing", {}},
        {"save another file",
         [this] { writeFile(savePath(second), std::string(9000, 'q')); },
         true,
         "The save of Doran Pike is missing",
         {}},
        {"save missing", [this] { fs::remove(savePath(first)); }, true, "The save of Ilse Varro is missing", {}},
        {"galaxy truncated",
         [this] { truncate(documents() + "map_1.db", 5000); },
         true,
         "The galaxy file map_1.db is missing or damaged",
         {}},
        {"game data copy flipped", [this] { flipBytes(caches() + "data.db", 20000); }, true, "", {}},
        {"documents a file", [this] { replaceWithFile(documents()); }, false, "Kelvari cannot write to its folder", {}},
        {"caches a file", [this] { replaceWithFile(caches()); }, false, "The game's files could not be opened", {}},
    };
    // One fresh home per case, moved to without dropping the stage's sheets.
    TemporaryHome homes("damage");
    startStage();
    int caseNumber = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        homes.moveBelow("case" + std::to_string(++caseNumber));
        engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        writeCaptains();
        damage.apply();
        std::map<std::string, std::string> before = documentFiles();
        for (const std::string& name : damage.changed) {
            before.erase(name);
        }

        KWGMainMenu* menu = KWGMainMenu::create();
        ASSERT_NE(menu, nullptr);
        show(menu);
        frames(2);
        if (*damage.noticeStart != '\0') {
            EXPECT_FALSE(textsStartingWith(menu, damage.noticeStart).empty());
        }
        EXPECT_EQ(menu->isStorageUsable(), damage.menuWithFiles);
        if (damage.menuWithFiles) {
            KVMenuManageGames* list = KVMenuManageGames::create();
            ASSERT_NE(list, nullptr);
            show(list);
            EXPECT_EQ(list->getGameCount(), 2);
            list->removeFromParentAndCleanup(true);
        }
        menu->removeFromParentAndCleanup(true);
        frames(1);

        // Every file of the player is as it was (the damaged one included);
        // only this game's own copies and the new core database differ.
        std::map<std::string, std::string> after = documentFiles();
        for (const auto& [name, bytes] : before) {
            EXPECT_EQ(after.count(name), 1u) << name;
            EXPECT_TRUE(after[name] == bytes) << name;
        }
        if (std::string(damage.name) == "game data copy flipped") {
            KWGDataDb data;
            data.open(false);
            EXPECT_TRUE(data.isIntact());
            data.close();
        }
        if (std::string(damage.name) == "core a folder") {
            EXPECT_TRUE(fs::is_directory(documents() + core));
        }
    }
}

// With a damaged save in the home the menu tells of it, and a tap on one of
// its buttons still does what the button says, the first tap as every other.
TEST_F(DamagedFilesTest, TheMenuAnswersItsFirstTapBesideADamagedSave) {
    writeCaptains();
    truncate(savePath(first), 100);
    std::vector<engine::CCNode*> opened;
    KVScreens::install(
        KVScreenId::CaptainList,
        [&opened](const KVScreenArgs&) -> engine::CCNode* {
            engine::CCLayer* screen = engine::CCLayer::create();
            opened.push_back(screen);
            return screen;
        },
        KVScreens::Show::ByMaker);
    startStage();
    KWGMainMenu* menu = KWGMainMenu::create();
    ASSERT_NE(menu, nullptr);
    show(menu);
    frames(3);
    ASSERT_FALSE(textsStartingWith(menu, "The save of Ilse Varro").empty());
    engine::CCMenuItem* load = menuItemCaptioned(menu->getContentLayer(), "Load Game");
    ASSERT_NE(load, nullptr);
    tap(worldCentre(load));
    frames(2);
    EXPECT_EQ(opened.size(), 1u) << "the first tap on Load Game opened nothing";
    EXPECT_TRUE(menu->isChildScreenOpen());
    EXPECT_EQ(menu->getDialogId(), 0) << "the notice stays over the screen the tap opened";
    KVScreens::uninstall(KVScreenId::CaptainList);
}

TEST_F(DamagedFilesTest, TheDamagedCoreIsSetAsideOnlyWithThePlayersYes) {
    writeCaptains();
    flipBytes(documents() + "core.db", 4000);
    const std::string damaged = fileBytes(documents() + "core.db");

    KVStartupCheck::Report report = KVStartupCheck::run();
    EXPECT_EQ(report.core, KVStartupCheck::CoreState::StandIn);
    EXPECT_TRUE(report.askAboutDamagedCore);
    EXPECT_EQ(listedCaptains(), (std::vector<int>{first, second}));
    EXPECT_EQ(fileBytes(documents() + "core.db"), damaged);

    ASSERT_TRUE(KVStartupCheck::setDamagedCoreAside(report));
    EXPECT_EQ(report.core, KVStartupCheck::CoreState::Usable);
    EXPECT_EQ(fileBytes(documents() + "core.db.damaged-1"), damaged);
    EXPECT_EQ(listedCaptains(), (std::vector<int>{first, second}));
    // Ids stay taken while their files are on disk.
    KVXCoreDb core;
    core.open();
    core.reserveGameIds(KVESaveFiles::highestGameIdOnDisk());
    EXPECT_GT(core.insertGame(1, "New", 1, 1, "", "", 1, 35), second);
    core.close();
}

// The save and the list commit apart: after a kill between the two, the
// list shows the turn the save holds, and the level (the list takes a level
// as it is reached, the save when it commits).
TEST_F(DamagedFilesTest, TheListsTurnAndLevelFollowTheSaveAfterAKill) {
    writeCaptains();
    {
        KVXCoreDb core;
        core.open();
        core.updateGameTurn(first, 41);
        core.updateCaptainLevel(second, 10);
        core.close();
    }
    KVStartupCheck::run();
    KVXCoreDb core;
    core.open();
    engine::CCArray* games = core.readSavedGames();
    std::map<int, std::pair<int, int>> listed;
    for (unsigned int i = 0; i < games->count(); ++i) {
        auto* captain = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
        listed[captain->getId()] = {captain->getTurn(), captain->getLevel()};
    }
    core.close();
    EXPECT_EQ(listed[first], std::make_pair(40, 3));
    EXPECT_EQ(listed[second], std::make_pair(120, 9));
}

TEST_F(DamagedFilesTest, AnInterruptedRestoreIsSettledAtStart) {
    writeCaptains();
    const std::string firstSave = fileBytes(savePath(first));
    const std::string secondSave = fileBytes(savePath(second));
    // First: killed before the slot replaced the save (a hard link of it and
    // the journal moved aside). Second: the save was already replaced.
    const std::string firstBackup = KVSaveSlotRestorer::backupPath(savePath(first));
    ASSERT_EQ(::link(savePath(first).c_str(), firstBackup.c_str()), 0);
    writeFile(firstBackup + "-journal", "");
    const std::string secondBackup = KVSaveSlotRestorer::backupPath(savePath(second));
    writeFile(secondBackup, "the game the player chose to overwrite");

    KVStartupCheck::settleRestoreLeftovers();

    EXPECT_FALSE(exists(firstBackup));
    EXPECT_FALSE(exists(firstBackup + "-journal"));
    EXPECT_TRUE(exists(savePath(first) + "-journal"));
    EXPECT_EQ(fileBytes(savePath(first)), firstSave);
    EXPECT_FALSE(exists(secondBackup));
    EXPECT_EQ(fileBytes(savePath(second)), secondSave);
}
