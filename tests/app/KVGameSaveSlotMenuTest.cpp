/*
 * Runs the save slot screen over a real save on disk and judges it by two outcomes: the label
 * texts under the screen and the slot files beside the save. Most tests go through open(), which
 * writes and loads save 1 before building the screen, then find a card's button by its slot number
 * and hand it to writeSlot() in place of a tap. The size suite repeats that path once for each
 * design size and measures where the notice and the Back button land.
 */
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVGameSaveSlotMenu.h"
#include "app/KVSaveSlots.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NodeSearch.h"

namespace {

// The button of slot n's card.
engine::CCMenuItemSprite* slotButton(engine::CCNode* node, int slot) {
    if (auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node)) {
        // The slot number travels as the item's user object. An item without a CCInteger there
        // gives null and the search goes on into its children.
        auto* number = dynamic_cast<engine::CCInteger*>(item->getUserObject());
        if (number != nullptr && number->getValue() == slot) {
            return item;
        }
    }
    // A node without children may return null here, so the loop tests the pointer before it asks
    // for the count.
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
        // The map lets go of its loaded save before the base class takes the stage down.
        map.unload();
        StoredGamesStage::TearDown();
    }

    // The save must be on disk before map.load(1) reads it, and a slot file meant to show on a
    // card must be written before this call. The map fills both arguments of create(), so the
    // closing of the screen can be read from map.calls.
    KVGameSaveSlotMenu* open(const SaveRows& rows, float width = 1920, float height = 1080) {
        writeSave(1, rows);
        map.load(1);
        startStage(width, height);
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
    // Default rows do get written, as the test above shows, so it is this mode together with turn
    // 155 that must refuse the slot.
    rows.defeatMode = 2;
    rows.turn = 155;
    KVGameSaveSlotMenu* screen = open(rows);
    screen->writeSlot(slotButton(screen, 1));
    EXPECT_FALSE(exists(slot(1)));
    EXPECT_FALSE(showsText(screen, "Slot Saved"));
    EXPECT_TRUE(showsText(screen, "Empty Slot #1"));
}

TEST_F(KVGameSaveSlotMenuTest, UnreadableSlotIsShownAndKept) {
    // 2048 equal bytes are no readable save. The card has to tell this apart from an empty slot,
    // and opening the screen must not delete the file.
    writeFile(slot(3), std::string(2048, 'q'));
    KVGameSaveSlotMenu* screen = open(SaveRows());
    EXPECT_TRUE(showsText(screen, "Unreadable Slot #3"));
    EXPECT_TRUE(exists(slot(3)));
}

TEST_F(KVGameSaveSlotMenuTest, BackKeyClosesThroughTheOverlayDelegate) {
    KVGameSaveSlotMenu* screen = open(SaveRows());
    // Closing takes the screen off its parent, which may drop the last reference. The extra one
    // keeps getParent() callable until the release() below.
    screen->retain();
    backKey();
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(map.calls, std::vector<std::string>{"overlay closed"});
    screen->release();
}

// A slot write that fails says why, and stays said: here the slot's file
// goes to a disk that is full (the system's own full device).
TEST_F(KVGameSaveSlotMenuTest, AFailedWriteNamesItsCause) {
    KVGameSaveSlotMenu* screen = open(SaveRows());
    // The link stands where the slot's partial file is written, so the write itself fails with no
    // space left. Without the link the write could succeed, hence the assert.
    ASSERT_EQ(::symlink("/dev/full", (slot(2) + ".partial").c_str()), 0);
    screen->writeSlot(slotButton(screen, 2));
    EXPECT_FALSE(exists(slot(2)));
    EXPECT_FALSE(showsText(screen, "Slot Saved"));
    const std::vector<std::string> told = textsStartingWith(screen, "Slot saved failed! The disk is full");
    EXPECT_EQ(told.size(), 1u);
    frames(240);
    // Exactly one label must remain: zero means it faded, two that it was repeated.
    EXPECT_EQ(textsStartingWith(screen, "Slot saved failed! ").size(), 1u) << "the cause faded away";
}

// The notices and the Back button lie inside the window at every size: on
// a phone the notices once showed below its bottom edge and the Back button
// was cut by it.
class SaveSlotMenuSizeTest : public KVGameSaveSlotMenuTest,
                             public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(SaveSlotMenuSizeTest, NoticesAndBackLieInsideTheWindow) {
    const layoutcheck::DesignSize& size = GetParam();
    KVGameSaveSlotMenu* screen = open(SaveRows(), size.width, size.height);
    const engine::CCRect window(0, 0, size.width, size.height);
    // Edges count as inside: in a window 1920 wide, a box ending at 1920 passes and one ending at
    // 1921 fails.
    const auto inside = [&window](const engine::CCRect& box) {
        return box.getMinX() >= window.getMinX() && box.getMaxX() <= window.getMaxX() &&
               box.getMinY() >= window.getMinY() && box.getMaxY() <= window.getMaxY();
    };
    engine::CCNode* back = screen->getContentLayer()->getChildByTag(kSaveSlotBackMenuTag);
    ASSERT_NE(back, nullptr);
    for (engine::CCMenuItemSprite* item : descendantsOf<engine::CCMenuItemSprite>(back)) {
        EXPECT_TRUE(inside(layoutcheck::worldBox(item))) << "the Back button leaves the window";
    }
    screen->writeSlot(slotButton(screen, 1));
    frames(20);
    // Without this flag a missing notice would pass, as the loop would have nothing to measure.
    bool shown = false;
    for (engine::CCLabelBMFont* label : descendantsOf<engine::CCLabelBMFont>(screen)) {
        if (std::string(label->getString()) == "Slot Saved") {
            shown = true;
            EXPECT_TRUE(inside(layoutcheck::worldBox(label))) << "the notice leaves the window";
        }
    }
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveSlotMenuSizeTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             // The name becomes part of the test's name, so gtest needs it unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
