/*
 * Opens the system menu over a stored game and checks what it shows and what its buttons ask of
 * the game. The map stands in for the game on both sides of the menu: it supplies the state the
 * menu reads, and it logs the menu's requests by name in calls, which the tests compare in order.
 * Most tests go through open(), which writes a fresh save, loads it and shows a menu on it; the
 * combat menu's test does these steps itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVEMenuBox.h"
#include "app/KVEMenuBoxCombat.h"
#include "app/KVSystemMenuParts.h"
#include "db/storage/CodecVfs.h"
#include "engine/CCMenu.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "tests/support/NodeSearch.h"

namespace {

class KVEMenuBoxTest : public StoredGamesStage {
protected:
    void TearDown() override {
        // The game is unloaded while the base's stage still stands.
        map.unload();
        StoredGamesStage::TearDown();
    }

    // A game of its own for each call, on one stage.
    KVEMenuBox* open(int defeatMode, int turn) {
        // The id goes up before the save is written, so a second call in one test gets its own
        // file, and the previous game is unloaded before the next loads. The stage starts only on
        // the first call. The extra retain keeps the menu readable after it closes and leaves its
        // parent; the caller must release it.
        SaveRows rows;
        rows.defeatMode = defeatMode;
        rows.turn = turn;
        ++gameId;
        writeSave(gameId, rows);
        map.unload();
        map.load(gameId);
        if (view == nullptr) {
            startStage();
        }
        KVEMenuBox* menu = KVEMenuBox::create(&map, &map);
        menu->retain();
        show(menu);
        return menu;
    }

    StageRegionMap map;
    int gameId = 0;
};

TEST_F(KVEMenuBoxTest, SaveSlotsFollowThePermadeathCutOff) {
    struct Case {
        int defeatMode;
        int turn;
        bool granted;
    };
    // Only defeat mode 2 has the cut-off. The stored turn runs 35 ahead of the one shown, so 155
    // is the Turn 120 of the message and is refused, while 154 is still granted.
    const Case cases[] = {{2, 154, true}, {2, 155, false}, {0, 400, true}};
    for (const Case& c : cases) {
        KVEMenuBox* menu = open(c.defeatMode, c.turn);
        EXPECT_EQ(menu->areSaveSlotsRefused(), !c.granted);
        menu->openSaveSlots(nullptr);
        if (c.granted) {
            // The menu closes before the slots open; a refusal logs nothing and leaves the menu up
            // with its message.
            EXPECT_EQ(map.calls, (std::vector<std::string>{"menu closed", "save slots"}));
            EXPECT_EQ(menu->getParent(), nullptr);
        } else {
            EXPECT_TRUE(map.calls.empty());
            EXPECT_NE(menu->getParent(), nullptr);
            EXPECT_TRUE(showsText(menu,
                                  "Save Slots are disabled for games featuring captain permadeath after "
                                  "210.15 AE (Turn 120)."));
        }
        menu->release();
        // The cases share one map, so the log must be emptied or the next case would see these
        // calls.
        map.calls.clear();
    }
}

TEST_F(KVEMenuBoxTest, StatusShowsTheTurnAsThePlayerCountsIt) {
    KVEMenuBox* menu = open(0, 154);
    // 154 stored less 35 gives 119.
    EXPECT_TRUE(showsText(menu, "Turn 119"));
    EXPECT_TRUE(showsText(menu, "In Kessler Reach"));
    EXPECT_TRUE(showsText(menu, "Map kv-v01-32-4-190827144"));
    menu->release();
}

TEST_F(KVEMenuBoxTest, EscapeContinuesAndAPendingEncounterBlocksQuitting) {
    KVEMenuBox* menu = open(0, 40);
    map.encounterPending = 2;
    // With an encounter pending, quitting neither saves nor closes the menu.
    menu->quitToMenu(nullptr);
    EXPECT_TRUE(map.calls.empty());
    // 27 is the Escape key, which still closes the menu while the encounter is pending.
    keyUp(27);
    EXPECT_EQ(map.calls, std::vector<std::string>{"menu closed"});
    EXPECT_EQ(menu->getParent(), nullptr);
    menu->release();
}

TEST_F(KVEMenuBoxTest, QuittingSavesFirst) {
    KVEMenuBox* menu = open(0, 40);
    menu->quitToMenu(nullptr);
    EXPECT_EQ(map.calls, std::vector<std::string>{"save"});
    frames(40);
    menu->release();
}

// A save the disk refuses keeps the player in the game, told the cause in a
// dialog to close; nothing leaves for the main menu.
TEST_F(KVEMenuBoxTest, QuittingOnAFullDiskSaysSoAndStays) {
    KVEMenuBox* menu = open(0, 40);
    map.saveFailsWith = 13;  // SQLITE_FULL
    menu->quitToMenu(nullptr);
    ASSERT_NE(menu->getDialogNode(), nullptr);
    EXPECT_TRUE(showsText(menu->getDialogNode(),
                          "The disk is full, so the game could not be saved. What was last saved is kept. Make room "
                          "on the disk, then save again."));
    // Runs frames so that a move to the main menu, had one been started, would have time to show.
    frames(40);
    EXPECT_NE(menu->getParent(), nullptr) << "the menu stays, and the game with it";
    menu->release();
}

// Leaving the game is a durable point: what the game committed without
// waiting for the disk reaches it before the main menu comes.
TEST_F(KVEMenuBoxTest, QuittingSyncsWhatTheGameCommitted) {
    KVEMenuBox* menu = open(0, 40);
    // With syncs deferred, the commit below leaves its sync owed, and quitting has to pay it.
    CodecVfs::setSyncsDeferred(true);
    KWGGameDb* game = map.getGameDb();
    game->insertGameKnownPlanet(KVEGameKnownPlanetModel::create());
    game->commitTransaction();
    game->beginTransaction();
    const long before = CodecVfs::syncsDone();
    menu->quitToMenu(nullptr);
    const long paid = CodecVfs::syncsDone() - before;
    // Pays whatever is still owed. If the count stood at 10 before quitting and 12 after, paid is
    // 2, and a count still at 12 here makes owedAfter 0.
    CodecVfs::syncDeferred();
    const long owedAfter = CodecVfs::syncsDone() - before - paid;
    // The setting belongs to CodecVfs as a whole, not to this game, so it is put back for later
    // tests.
    CodecVfs::setSyncsDeferred(false);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(owedAfter, 0);
    frames(40);
    menu->release();
}

// The lore and wiki links hang under the version banner, never over it.
TEST_F(KVEMenuBoxTest, TheLinkColumnHangsClearOfTheBanner) {
    KVEMenuBox* menu = open(0, 60);
    engine::CCNode* banner = menu->getChildByTag(KVSystemMenuParts::kBannerTag);
    ASSERT_NE(banner, nullptr);
    engine::CCMenu* links = nullptr;
    for (engine::CCMenu* column : childrenOf<engine::CCMenu>(menu)) {
        // The link column is told from the menu's other button groups by its z-order of 6.
        if (column->getZOrder() == 6) links = column;
    }
    ASSERT_NE(links, nullptr);
    for (engine::CCNode* item : childrenOf<engine::CCNode>(links)) {
        const engine::CCRect box = item->boundingBox();
        // An item's box is relative to its column, so the column's y is added before comparing it
        // with the banner, which is placed in the menu's own space.
        EXPECT_LE(links->getPosition().y + box.getMaxY(), banner->boundingBox().getMinY());
    }
    menu->release();
}

TEST_F(KVEMenuBoxTest, CombatMenuBuildsWithTheSameStatus) {
    writeSave(1, SaveRows());
    map.load(1);
    startStage();
    KVEMenuBoxCombat* menu = KVEMenuBoxCombat::create(&map, &map);
    ASSERT_NE(menu, nullptr);
    show(menu);
    // By the same offset of 35, Turn 5 is a stored turn of 40, here the default of SaveRows.
    EXPECT_TRUE(showsText(menu, "Turn 5"));
    EXPECT_TRUE(showsText(menu, "In Kessler Reach"));
}

}  // namespace
