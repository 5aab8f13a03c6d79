// The unlocks screen on a headless stage: its grid of every unlock in the
// fixed order, earned ones told from the rest by the stored record alone,
// nothing written on the way, the cell sizes of narrow and wide screens, and
// leaving through Back and the back key.
#include "app/KVMenuUnlocks.h"

#include <gtest/gtest.h>

#include <set>

#include "MainMenuFixture.h"
#include "db/KVCoreGameActivity.h"
#include "db/KVXCoreDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTransitionFade.h"
#include "models/KVEUnlock2Model.h"
#include "rules/AwardTexts.h"
#include "ui/lists/KVEGridView.h"

using mainmenutest::MainMenuFixture;

namespace {

class MenuUnlocksTest : public MainMenuFixture {
protected:
    // The director's end leaves the actions of a scene still stacked under
    // another alive, so the menu is uncovered before the stage goes.
    void TearDown() override {
        if (view != nullptr) {
            engine::CCDirector::sharedDirector()->popToRootScene();
            frames(2);
        }
        MainMenuFixture::TearDown();
    }

    // Pushes the unlocks scene over the main menu and lets the fade finish.
    KVMenuUnlocks* openUnlocks(float width = 1920, float height = 1080) {
        startMenu(width, height);
        engine::CCScene* scene = KVMenuUnlocks::scene();
        engine::CCDirector::sharedDirector()->pushScene(engine::CCTransitionFade::create(0.18f, scene));
        frames(30);
        return dynamic_cast<KVMenuUnlocks*>(scene->getChildren()->objectAtIndex(0));
    }

    static void storeEarned(int lockId) {
        KVCoreGameActivity activity;
        activity.openCoreDb();
        KVEUnlock2Model* row = KVEUnlock2Model::create();
        row->setLockId(lockId);
        row->setGameId(7);
        row->setUnlockTypeId(1);
        activity.getCoreDb()->insertUnlock2(row);
    }

    static int storedRowCount() {
        KVCoreGameActivity activity;
        activity.openCoreDb();
        return static_cast<int>(activity.getCoreDb()->readUnlock2s(1)->count());
    }

    // A freshly built cell of a display position, as the grid would show it.
    static engine::CCNode* cellAt(KVMenuUnlocks* screen, int position) {
        return screen->itemForIndex(screen->getGridView(), position, nullptr);
    }

    static int positionOf(int unlock) {
        for (int i = 0; i < kUnlockCount; ++i) {
            if (KVMenuUnlocks::displayOrder()[i] == unlock) {
                return i;
            }
        }
        return -1;
    }

    void expectColumns(float width, float cellWidth, int columns) {
        KVMenuUnlocks* screen = openUnlocks(width, 1080);
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->getCellWidth(), cellWidth);
        EXPECT_FLOAT_EQ(screen->getCellHeight(), 160);
        EXPECT_EQ(screen->getGridView()->getColumns(), columns);
        EXPECT_EQ(screen->getGridView()->rowCount(), static_cast<unsigned int>((kUnlockCount + columns - 1) / columns));
    }

    void expectLeaves(bool useKey) {
        KVMenuUnlocks* screen = openUnlocks();
        ASSERT_NE(screen, nullptr);
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        ASSERT_EQ(director->getSceneStackCount(), 2u);
        if (useKey) {
            backKey();
        } else {
            screen->onBack(nullptr);
        }
        frames(40);
        EXPECT_EQ(director->getSceneStackCount(), 1u);
    }
};

TEST_F(MenuUnlocksTest, FreshRecordShowsEveryUnlockLockedAndWritesNothing) {
    KVMenuUnlocks* screen = openUnlocks();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getItemCount(), kUnlockCount);
    EXPECT_TRUE(screen->isShowAll());
    std::set<int> unlocks;
    for (int i = 0; i < kUnlockCount; ++i) {
        auto* item = static_cast<KVEUnlock2Model*>(screen->getItems()->objectAtIndex(i));
        EXPECT_EQ(item->getLockId(), KVMenuUnlocks::displayOrder()[i]);
        EXPECT_FALSE(item->getUnlocked());
        unlocks.insert(item->getLockId());
    }
    EXPECT_EQ(unlocks.size(), static_cast<size_t>(kUnlockCount));
    EXPECT_EQ(*unlocks.begin(), 0);
    EXPECT_EQ(*unlocks.rbegin(), kUnlockCount - 1);

    engine::CCNode* first = cellAt(screen, 0);
    EXPECT_FALSE(first->getChildByTag(kUnlockCellEarnedCrownTag)->isVisible());
    EXPECT_TRUE(first->getChildByTag(kUnlockCellLockedCrownTag)->isVisible());
    auto* picture = static_cast<engine::CCSprite*>(first->getChildByTag(kUnlockCellPictureTag));
    EXPECT_EQ(picture->getOpacity(), 156);
    auto* icon = static_cast<engine::CCSprite*>(first->getChildByTag(kUnlockCellIconTag));
    EXPECT_EQ(icon->getColor().r, 64);
    auto* name = static_cast<engine::CCLabelBMFont*>(first->getChildByTag(kUnlockCellNameTag));
    EXPECT_STREQ(name->getString(), unlockName(19));
    EXPECT_EQ(storedRowCount(), 0);
}

TEST_F(MenuUnlocksTest, StoredRowsMarkTheirUnlocksEarned) {
    storeEarned(19);
    storeEarned(5);
    KVMenuUnlocks* screen = openUnlocks();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < kUnlockCount; ++i) {
        auto* item = static_cast<KVEUnlock2Model*>(screen->getItems()->objectAtIndex(i));
        const bool earned = item->getLockId() == 19 || item->getLockId() == 5;
        EXPECT_EQ(item->getUnlocked(), earned) << item->getLockId();
    }
    for (int unlock : {19, 5}) {
        engine::CCNode* cell = cellAt(screen, positionOf(unlock));
        EXPECT_TRUE(cell->getChildByTag(kUnlockCellEarnedCrownTag)->isVisible());
        EXPECT_FALSE(cell->getChildByTag(kUnlockCellLockedCrownTag)->isVisible());
        EXPECT_EQ(static_cast<engine::CCSprite*>(cell->getChildByTag(kUnlockCellPictureTag))->getOpacity(), 255);
        auto* requirement = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kUnlockCellRequirementTag));
        EXPECT_EQ(std::string(requirement->getString()),
                  std::string(unlockRequirementText(unlock)) + " on " + unlockDifficultyText(unlock));
    }
    // Reusing an earned cell for a locked unlock turns it back.
    engine::CCNode* reused = cellAt(screen, 0);
    screen->itemForIndex(screen->getGridView(), 1, reused);
    EXPECT_FALSE(reused->getChildByTag(kUnlockCellEarnedCrownTag)->isVisible());
    EXPECT_STREQ(static_cast<engine::CCLabelBMFont*>(reused->getChildByTag(kUnlockCellNameTag))->getString(),
                 unlockName(18));
    EXPECT_EQ(storedRowCount(), 2);
}

// The grid's rows, the last one scrolled into view included, end above the
// Back button at every design height, and its top stays under the title.
TEST_F(MenuUnlocksTest, GridRowsStayClearOfTheBackButton) {
    for (float height : {720.0f, 980.0f, 1080.0f}) {
        KVMenuUnlocks* screen = openUnlocks(1476, height);
        ASSERT_NE(screen, nullptr);
        engine::CCNode* back = nullptr;
        engine::CCArray* children = screen->getChildren();
        for (unsigned int i = 0; i < children->count() && back == nullptr; ++i) {
            back = static_cast<engine::CCNode*>(children->objectAtIndex(i))->getChildByTag(kUnlocksBackTag);
        }
        ASSERT_NE(back, nullptr);
        const engine::CCRect button = engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, back->getContentSize().width, back->getContentSize().height),
            back->nodeToWorldTransform());
        EXPECT_GE(screen->getGridView()->getPositionY(), button.getMaxY()) << height;
        EXPECT_LE(screen->getGridView()->getPositionY() + screen->getGridView()->getViewSize().height, height - 120)
            << height;
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        closeStage();
    }
}

// A 1280-point screen keeps the narrowest cell in one column; a 1920-point
// one shares its width among three.
TEST_F(MenuUnlocksTest, NarrowScreenShowsOneColumn) {
    expectColumns(1280, 600, 1);
}

TEST_F(MenuUnlocksTest, WideScreenShowsThreeColumns) {
    expectColumns(1920, 606, 3);
}

TEST_F(MenuUnlocksTest, BackPopsTheScreen) {
    expectLeaves(false);
}

TEST_F(MenuUnlocksTest, BackKeyPopsTheScreen) {
    expectLeaves(true);
}

}  // namespace
