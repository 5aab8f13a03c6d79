#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVEMenuBox.h"
#include "app/KVEMenuBoxCombat.h"
#include "app/KVSystemMenuParts.h"
#include "engine/CCMenu.h"
#include "tests/support/NodeSearch.h"

namespace {

class KVEMenuBoxTest : public StoredGamesStage {
protected:
    void TearDown() override {
        map.unload();
        StoredGamesStage::TearDown();
    }

    // A game of its own for each call, on one stage.
    KVEMenuBox* open(int defeatMode, int turn) {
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
    const Case cases[] = {{2, 154, true}, {2, 155, false}, {0, 400, true}};
    for (const Case& c : cases) {
        KVEMenuBox* menu = open(c.defeatMode, c.turn);
        EXPECT_EQ(menu->areSaveSlotsRefused(), !c.granted);
        menu->openSaveSlots(nullptr);
        if (c.granted) {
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
        map.calls.clear();
    }
}

TEST_F(KVEMenuBoxTest, StatusShowsTheTurnAsThePlayerCountsIt) {
    KVEMenuBox* menu = open(0, 154);
    EXPECT_TRUE(showsText(menu, "Turn 119"));
    EXPECT_TRUE(showsText(menu, "In Kessler Reach"));
    EXPECT_TRUE(showsText(menu, "Map kv-v01-32-4-190827144"));
    menu->release();
}

TEST_F(KVEMenuBoxTest, EscapeContinuesAndAPendingEncounterBlocksQuitting) {
    KVEMenuBox* menu = open(0, 40);
    map.encounterPending = 2;
    menu->quitToMenu(nullptr);
    EXPECT_TRUE(map.calls.empty());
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

// The lore and wiki links hang under the version banner, never over it.
TEST_F(KVEMenuBoxTest, TheLinkColumnHangsClearOfTheBanner) {
    KVEMenuBox* menu = open(0, 60);
    engine::CCNode* banner = menu->getChildByTag(KVSystemMenuParts::kBannerTag);
    ASSERT_NE(banner, nullptr);
    engine::CCMenu* links = nullptr;
    for (engine::CCMenu* column : childrenOf<engine::CCMenu>(menu)) {
        if (column->getZOrder() == 6) links = column;
    }
    ASSERT_NE(links, nullptr);
    for (engine::CCNode* item : childrenOf<engine::CCNode>(links)) {
        const engine::CCRect box = item->boundingBox();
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
    EXPECT_TRUE(showsText(menu, "Turn 5"));
    EXPECT_TRUE(showsText(menu, "In Kessler Reach"));
}

}  // namespace
