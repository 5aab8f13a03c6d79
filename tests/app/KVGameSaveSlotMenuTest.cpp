#include <string>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVGameSaveSlotMenu.h"
#include "app/KVSaveSlots.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"

namespace {

// The button of slot n's card.
engine::CCMenuItemSprite* slotButton(engine::CCNode* node, int slot) {
    if (auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node)) {
        auto* number = dynamic_cast<engine::CCInteger*>(item->getUserObject());
        if (number != nullptr && number->getValue() == slot) {
            return item;
        }
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* found = slotButton(static_cast<engine::CCNode*>(children->objectAtIndex(i)), slot)) {
            return found;
        }
    }
    return nullptr;
}

class KVGameSaveSlotMenuTest : public StoredGamesStage {
protected:
    void TearDown() override {
        map.unload();
        StoredGamesStage::TearDown();
    }

    KVGameSaveSlotMenu* open(const SaveRows& rows) {
        writeSave(1, rows);
        map.load(1);
        startStage();
        KVGameSaveSlotMenu* screen = KVGameSaveSlotMenu::create(&map, &map);
        show(screen);
        return screen;
    }

    std::string slot(int n) const { return KVSaveSlots::slotPath(savePath(1), n); }

    StageRegionMap map;
};

TEST_F(KVGameSaveSlotMenuTest, WritingAnEmptySlotFillsItsCard) {
    KVGameSaveSlotMenu* screen = open(SaveRows());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(showsText(screen, "Empty Slot #" + std::to_string(n))) << n;
    }
    engine::CCMenuItemSprite* button = slotButton(screen, 2);
    ASSERT_NE(button, nullptr);
    screen->writeSlot(button);
    EXPECT_TRUE(exists(slot(2)));
    EXPECT_TRUE(showsText(screen, "Slot Saved"));
    EXPECT_TRUE(showsText(screen, "Save Slot #2"));
    EXPECT_TRUE(showsText(screen, "Turn 5"));
}

TEST_F(KVGameSaveSlotMenuTest, PermadeathPastTheCutOffWritesNothing) {
    SaveRows rows;
    rows.defeatMode = 2;
    rows.turn = 155;
    KVGameSaveSlotMenu* screen = open(rows);
    screen->writeSlot(slotButton(screen, 1));
    EXPECT_FALSE(exists(slot(1)));
    EXPECT_FALSE(showsText(screen, "Slot Saved"));
    EXPECT_TRUE(showsText(screen, "Empty Slot #1"));
}

TEST_F(KVGameSaveSlotMenuTest, UnreadableSlotIsShownAndKept) {
    writeFile(slot(3), std::string(2048, 'q'));
    KVGameSaveSlotMenu* screen = open(SaveRows());
    EXPECT_TRUE(showsText(screen, "Unreadable Slot #3"));
    EXPECT_TRUE(exists(slot(3)));
}

TEST_F(KVGameSaveSlotMenuTest, BackKeyClosesThroughTheOverlayDelegate) {
    KVGameSaveSlotMenu* screen = open(SaveRows());
    screen->retain();
    backKey();
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(map.calls, std::vector<std::string>{"overlay closed"});
    screen->release();
}

}  // namespace
