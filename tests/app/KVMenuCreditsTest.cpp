// The credits screen on a headless stage: every Backer row of the game data
// in table order, headings (feature code -1 or NULL) in the heading font and
// names in the small one, reused cells redrawn, and leaving by the back key
// (back to the menu underneath) or the Back button (a fresh main menu).
#include "app/KVMenuCredits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainMenuFixture.h"
#include "app/KWGMainMenu.h"
#include "db/KVDataActivity.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "models/KVEBackerModel.h"
#include "ui/lists/KVEGridView.h"

using mainmenutest::MainMenuFixture;

namespace {

class MenuCreditsTest : public MainMenuFixture {
protected:
    // Opens the credits from the main menu, as the player does.
    KVMenuCredits* openCredits() {
        menu = startMenu();
        if (menu == nullptr) {
            return nullptr;
        }
        menu->onCredits(nullptr);
        engine::CCArray* children = menu->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* found = dynamic_cast<KVMenuCredits*>(children->objectAtIndex(i))) {
                return found;
            }
        }
        return nullptr;
    }

    static int indexOf(KVMenuCredits* screen, const std::string& name) {
        for (int i = 0; i < screen->getItemCount(); ++i) {
            if (static_cast<KVEBackerModel*>(screen->getItems()->objectAtIndex(i))->getDisplayName() == name) {
                return i;
            }
        }
        return -1;
    }

    // Which of the two labels a cell shows, and its text.
    static void expectShows(engine::CCNode* cell, bool heading, const std::string& text) {
        auto* headingLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kCreditsHeadingTag));
        auto* nameLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kCreditsNameTag));
        EXPECT_EQ(headingLabel->isVisible(), heading) << text;
        EXPECT_EQ(nameLabel->isVisible(), !heading) << text;
        EXPECT_EQ(std::string(headingLabel->getString()), text);
        EXPECT_EQ(std::string(nameLabel->getString()), text);
    }

    KWGMainMenu* menu = nullptr;
};

TEST_F(MenuCreditsTest, ListsEveryBackerRowInTableOrder) {
    KVMenuCredits* screen = openCredits();
    ASSERT_NE(screen, nullptr);
    KVDataActivity data;
    data.openDataDb();
    engine::CCArray* rows = data.getDataDb()->readBackers();
    ASSERT_GT(rows->count(), 0u);
    ASSERT_EQ(screen->getItemCount(), static_cast<int>(rows->count()));
    for (unsigned int i = 0; i < rows->count(); ++i) {
        EXPECT_EQ(static_cast<KVEBackerModel*>(screen->getItems()->objectAtIndex(i))->getDisplayName(),
                  static_cast<KVEBackerModel*>(rows->objectAtIndex(i))->getDisplayName());
    }
    EXPECT_EQ(screen->getSelectedIndex(), 0);
    EXPECT_EQ(screen->getGridView()->getColumns(), 3);
    EXPECT_FLOAT_EQ(screen->getCellWidth(), (1920.0f - 100) / 3);
    EXPECT_FLOAT_EQ(screen->getCellHeight(), 60);
    auto* title = static_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kCreditsTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getString(), "CREDITS");
}

TEST_F(MenuCreditsTest, HeadingsAndNamesUseTheirOwnLabels) {
    KVMenuCredits* screen = openCredits();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        bool heading;
    };
    // A NULL feature code reads as -1 and heads a section; 0 and 1 are names.
    const Case cases[] = {
        {"Admirals of the First Light", true},
        {"Tam Vantor", false},
        {"Charter Crew", true},
        {"Ilsa Marrowgate", false},
    };
    engine::CCNode* reused = nullptr;
    for (const Case& each : cases) {
        const int index = screen->placeOfItem(indexOf(screen, each.name));
        ASSERT_GE(index, 0) << each.name;
        expectShows(screen->itemForIndex(screen->getGridView(), index, nullptr), each.heading, each.name);
        // A recycled cell is redrawn whatever it showed before.
        reused = screen->itemForIndex(screen->getGridView(), index, reused);
        expectShows(reused, each.heading, each.name);
    }
}

// A heading opens a row of its own: it sits in the first column with the
// rest of its row empty, and every row of the table has one place.
TEST_F(MenuCreditsTest, HeadingsTakeARowOfTheirOwn) {
    KVMenuCredits* screen = openCredits();
    ASSERT_NE(screen, nullptr);
    int previous = -1;
    for (int i = 0; i < screen->getItemCount(); ++i) {
        const int place = screen->placeOfItem(i);
        ASSERT_GT(place, previous) << i;
        previous = place;
        if (static_cast<KVEBackerModel*>(screen->getItems()->objectAtIndex(i))->getFeaturecode() == -1) {
            EXPECT_EQ(place % 3, 0) << i;
            const int next = i + 1 < screen->getItemCount() ? screen->placeOfItem(i + 1) : screen->getPlaceCount();
            EXPECT_EQ(next, place + 3) << i;
        }
    }
    EXPECT_EQ(screen->getGridView()->rowCount(), static_cast<unsigned int>((screen->getPlaceCount() + 2) / 3));
}

TEST_F(MenuCreditsTest, BackKeyReturnsToTheMenuUnderneath) {
    KVMenuCredits* screen = openCredits();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCloseListener(), static_cast<KVEOptionsDelegate*>(menu));
    ASSERT_TRUE(menu->isChildScreenOpen());
    frames(1);
    backKey();
    frames(1);
    engine::CCArray* children = menu->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        EXPECT_EQ(dynamic_cast<KVMenuCredits*>(children->objectAtIndex(i)), nullptr);
    }
    EXPECT_FALSE(menu->isChildScreenOpen());
    EXPECT_TRUE(menu->getContentLayer()->isVisible());
}

TEST_F(MenuCreditsTest, BackButtonOpensAFreshMainMenu) {
    KVMenuCredits* screen = openCredits();
    ASSERT_NE(screen, nullptr);
    const KVLayer::MainMenuFactory saved = KVLayer::getMainMenuFactory();
    KVLayer::setMainMenuFactory([]() -> engine::CCNode* { return KWGMainMenu::create(); });
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    // Held so that the new scene cannot take the old one's address.
    engine::CCScene* before = director->getRunningScene();
    before->retain();
    screen->onBack(nullptr);
    frames(40);
    KVLayer::setMainMenuFactory(saved);
    engine::CCScene* after = director->getRunningScene();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    before->release();
    EXPECT_NE(dynamic_cast<KWGMainMenu*>(after->getChildByTag(kMainMenuTag)), nullptr);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

}  // namespace
