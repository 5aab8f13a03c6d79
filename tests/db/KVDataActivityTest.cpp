/*
 * Checks when the screen classes open their databases, what opening a game loads, and how the
 * hostility level follows from a game row. Building a screen touches no file; the open calls
 * create data.db in the caches folder and core.db in the documents folder. The test that opens a
 * game first fills the core database and the captain's save through other objects, then lets a new
 * screen find them.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/KVBaseGameActivity.h"
#include "db/KVEDbKeys.h"
#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "db/KVEBaseGameActivity.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCGeometry.h"
#include "models/KVECoreDataModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/db/PlayableSaveRows.h"

namespace {

class ActivityMixinTest : public KelvariHomeTest {
protected:
    // is_empty throws when the folder does not exist, so the folder has to be there even if no
    // screen wrote to it.
    bool folderEmpty(const std::string& folder) const { return std::filesystem::is_empty(folder); }
};

TEST_F(ActivityMixinTest, ScreensThatNeverOpenLeaveNoFiles) {
    {
        // The inner block destroys the screens before the folders are checked, so their
        // destructors are covered too.
        KVDataActivity data;
        KVCoreGameActivity core;
        KVBaseGameActivity game;
        KVEBaseGameActivity loading;
    }
    EXPECT_TRUE(folderEmpty(documents()));
    EXPECT_TRUE(folderEmpty(caches()));
}

TEST_F(ActivityMixinTest, MixinsOpenTheirDatabasesOnDemand) {
    {
        KVDataActivity data;
        data.openDataDb();
        EXPECT_EQ(data.getDataDb()->readConfig(1), 2500);
    }
    {
        KVEBaseGameActivity loading;
        loading.openCoreDb();
        loading.closeCoreDb();
    }
    EXPECT_TRUE(exists(caches() + "data.db"));
    EXPECT_TRUE(exists(documents() + "core.db"));
}

TEST_F(ActivityMixinTest, ScreenSizeIsKeptInWholePoints) {
    KVCoreGameActivity screen;
    // Fractions are cut off, not rounded: 1334.7 becomes 1334, where rounding would give 1335.
    screen.setScreenSize(engine::CCSize(1334.7f, 750.2f));
    EXPECT_EQ(screen.getScreenWidth(), 1334);
    EXPECT_EQ(screen.getScreenHeight(), 750);
}

TEST_F(ActivityMixinTest, OpeningTheGameKeepsTheActiveCaptainsSummary) {
    {
        KVCoreGameActivity menu;
        menu.openCoreDb();
        KVXCoreDb* core = menu.getCoreDb();
        core->insertGame(1, "Kade", 1, 10, "", "", 1, 0);
        KVECoreDataModel* summary = KVECoreDataModel::create();
        summary->setLevel(4);
        core->insertCoreData(summary);
    }
    // The captain's save, in a galaxy of its own.
    {
        KVDataActivity data;
        data.openDataDb();
        KWGMapDb map;
        map.open(1, 2);
        map.close();
        KWGGameDb save;
        save.open(1, 1);
        save.updateMapId(1, "K-1");
        save.close();
        // These rows go in by plain SQL after the save has closed and before openGame reads it.
        openKeyed(documents() + "game_1.db", KVEDbKeys::save())->execute(kPlayableSaveRowsSql);
    }
    // A new object, so the level of 4 can only come from what was stored above.
    KVBaseGameActivity game;
    game.openGame();
    ASSERT_NE(game.getCoreData(), nullptr);
    EXPECT_EQ(game.getCoreData()->getId(), 1);
    EXPECT_EQ(game.getCoreData()->getLevel(), 4);
}

// A game activity whose game row is a case's.
class RowGame : public KVBaseGameActivity {
public:
    explicit RowGame(KVXGameDataModel* row) : row(row) {}
    // Hands hostilityLevel the case's row, so no database has to be opened.
    KVXGameDataModel* getGameData() override { return row; }

private:
    KVXGameDataModel* row;  // autoreleased; read within the case
};

TEST_F(ActivityMixinTest, HostilityGrowsWithTurnsAndIsAtLeastOne) {
    struct Case {
        int turn;
        double index;
        int expected;
    };
    // The expected values fit turn times index divided by 500, rounded up and at least 1: 250 * 2
    // / 500 is exactly 1, 251 * 2 / 500 is 1.004 and gives 2, 1001 / 500 gives 3, and turn 0 is
    // raised to 1.
    for (const Case& c : {Case{0, 1.0, 1}, Case{251, 2.0, 2}, Case{500, 3.0, 3}, Case{250, 2.0, 1}, Case{1, 1.0, 1},
                          Case{1001, 1.0, 3}}) {
        KVXGameDataModel* row = KVXGameDataModel::create();
        row->setTurn(c.turn);
        row->setHostileIndex(c.index);
        RowGame game(row);
        EXPECT_EQ(game.hostilityLevel(), c.expected) << c.turn << " / " << c.index;
    }
}

}  // namespace
