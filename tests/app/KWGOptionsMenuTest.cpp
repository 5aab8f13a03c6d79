// The options panel on a headless stage: a change is written at once and is
// still there after the settings store and the core database are opened
// anew (a restart); the steppers keep their ranges; the window size reaches
// every size there is a name for; the UI scale refuses a step the screen
// cannot take; closing tells the owner as it should.
#include "app/KWGOptionsMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MainMenuFixture.h"
#include "app/KWGMainMenu.h"
#include "db/KVCoreGameActivity.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVEOptionsDelegate.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "models/KVEOptionModel.h"
#include "platform/base/CCUserDefault.h"
#include "rules/GameLabels.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using mainmenutest::MainMenuFixture;

namespace {

// Counts what the panel tells its owner.
class RecordingOwner : public KVEOptionsDelegate {
public:
    void optionsChanged() override { ++changed; }
    void optionsClosed() override { ++closed; }
    int changed = 0;
    int closed = 0;
};

engine::CCUserDefault* settings() {
    return engine::CCUserDefault::sharedUserDefault();
}

class OptionsMenuTest : public MainMenuFixture {
protected:
    // A panel over the running scene, as an owner lays it.
    KWGOptionsMenu* openPanel(float width = 1920, float height = 1080) {
        if (view == nullptr) {
            startMenu(width, height);
        }
        KWGOptionsMenu* panel = KWGOptionsMenu::create();
        panel->setOptionsDelegate(&owner);
        engine::CCDirector::sharedDirector()->getRunningScene()->addChild(panel, 99, 4242);
        return panel;
    }

    void closePanel(KWGOptionsMenu* panel) { panel->removeFromParent(); }

    // The label of an option's row (null when the panel shows no such row).
    static std::string rowLabel(KWGOptionsMenu* panel, int optionId) {
        engine::CCArray* rows = panel->getRowLayout()->getNodes();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<engine::CCNode*>(rows->objectAtIndex(i));
            // Section titles hold no buttons.
            auto* buttons = row->getChildrenCount() > 0
                                ? dynamic_cast<engine::CCMenu*>(row->getChildren()->objectAtIndex(0))
                                : nullptr;
            if (buttons != nullptr && buttons->getChildByTag(optionId) != nullptr) {
                auto* text = dynamic_cast<engine::CCLabelBMFont*>(row->getChildByTag(kOptionsMenuRowLabelTag));
                return text != nullptr ? text->getString() : "";
            }
        }
        return "<no row>";
    }

    // The Option rows stored in the core database (defaults are never written).
    static engine::CCDictionary* storedRows() {
        KVCoreGameActivity activity;
        activity.openCoreDb();
        engine::CCDictionary* rows = engine::CCDictionary::create();
        activity.getCoreDb()->readOptions(0, rows);
        return rows;
    }

    RecordingOwner owner;
};

TEST_F(OptionsMenuTest, ChangesSurviveARestart) {
    KWGOptionsMenu* panel = openPanel();
    EXPECT_EQ(rowLabel(panel, kOptionMapSpeed), "Map Speed: Normal");
    panel->handleOption(kOptionMapSpeed);
    panel->handleOption(-kOptionMusicVolume);
    panel->handleOption(kOptionMusicMuted);
    panel->handleOption(-kOptionUiScale);
    panel->handleOption(kOptionWindowSize);
    EXPECT_EQ(owner.changed, 5);
    EXPECT_EQ(rowLabel(panel, kOptionMapSpeed), "Map Speed: Double");
    EXPECT_EQ(rowLabel(panel, kOptionMusicVolume), "40% Volume");
    EXPECT_EQ(rowLabel(panel, kOptionMusicMuted), "Music Muted");
    EXPECT_EQ(rowLabel(panel, kOptionUiScale), "Game Scaling (90%)");
    closePanel(panel);

    // A restart: the settings store and the core database are read afresh.
    engine::CCUserDefault::purgeSharedUserDefault();
    KWGOptionsMenu* reopened = openPanel();
    EXPECT_EQ(reopened->optionValue(kOptionMapSpeed), 1);
    EXPECT_EQ(reopened->optionValue(kOptionMusicVolume), 4);
    EXPECT_EQ(reopened->optionValue(kOptionMusicMuted), 1);
    EXPECT_EQ(reopened->optionValue(kOptionSfxVolume), 5);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), 90);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyWindowSize, -1), 5);
    EXPECT_EQ(rowLabel(reopened, kOptionMapSpeed), "Map Speed: Double");
    EXPECT_EQ(rowLabel(reopened, kOptionWindowSize), "1920x1200");

    // Only the three changed options have rows, each written once.
    engine::CCDictionary* rows = storedRows();
    EXPECT_EQ(rows->count(), 3u);
    for (int optionId : {kOptionMapSpeed, kOptionMusicVolume, kOptionMusicMuted}) {
        auto* row = static_cast<KVEOptionModel*>(rows->objectForIntKey(optionId));
        ASSERT_NE(row, nullptr) << optionId;
        EXPECT_EQ(row->getOptionGroup(), 0);
        EXPECT_NE(row->getId(), -1);
    }
}

TEST_F(OptionsMenuTest, SwitchingBackUpdatesTheSameRow) {
    KWGOptionsMenu* panel = openPanel();
    panel->handleOption(kOptionFastShipCombat);
    panel->handleOption(kOptionFastShipCombat);
    EXPECT_EQ(panel->optionValue(kOptionFastShipCombat), 0);
    EXPECT_EQ(rowLabel(panel, kOptionFastShipCombat), "Ship Combat: Normal");
    engine::CCDictionary* rows = storedRows();
    ASSERT_EQ(rows->count(), 1u);
    EXPECT_EQ(static_cast<KVEOptionModel*>(rows->objectForIntKey(kOptionFastShipCombat))->getOptionValue(), 0);
}

TEST_F(OptionsMenuTest, WindowSizeReachesEverySizeItHasANameFor) {
    settings()->setIntegerForKey(kOptionsKeyWindowSize, 0);
    KWGOptionsMenu* panel = openPanel();
    std::set<std::string> shown = {rowLabel(panel, kOptionWindowSize)};
    int last = 0;
    for (int step = 0; step < 20; ++step) {
        panel->handleOption(kOptionWindowSize);
        last = settings()->getIntegerForKey(kOptionsKeyWindowSize, -1);
        EXPECT_EQ(rowLabel(panel, kOptionWindowSize), windowSizeName(last));
        shown.insert(rowLabel(panel, kOptionWindowSize));
    }
    // Every named size was offered, and the last one is where plus stops.
    std::set<std::string> named;
    for (int size = 0; size < 64; ++size) {
        named.insert(windowSizeName(size));
    }
    EXPECT_EQ(shown, named);
    EXPECT_STREQ(windowSizeName(last), "2560x1080");
    for (int step = 0; step < 20; ++step) {
        panel->handleOption(-kOptionWindowSize);
    }
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyWindowSize, -1), 0);
}

TEST_F(OptionsMenuTest, FullScreenHidesTheWindowSizeRow) {
    KWGOptionsMenu* panel = openPanel();
    engine::CCNode* windowRow = panel->getRowLayout()->getChildByTag(kOptionsMenuWindowSizeRowTag);
    ASSERT_NE(windowRow, nullptr);
    EXPECT_TRUE(windowRow->isVisible());
    EXPECT_EQ(rowLabel(panel, kOptionFullScreen), "Windowed Mode");
    panel->handleOption(kOptionFullScreen);
    EXPECT_TRUE(settings()->getBoolForKey(kOptionsKeyFullScreen, false));
    EXPECT_FALSE(windowRow->isVisible());
    EXPECT_EQ(rowLabel(panel, kOptionFullScreen), "Fullscreen Mode");
    panel->handleOption(kOptionFullScreen);
    EXPECT_FALSE(settings()->getBoolForKey(kOptionsKeyFullScreen, true));
    EXPECT_TRUE(windowRow->isVisible());
}

TEST_F(OptionsMenuTest, VolumesStayWithinOneToTen) {
    struct Case {
        int stored;
        int tag;
        int expected;
        const char* text;
    };
    const Case cases[] = {
        {10, kOptionMusicVolume, 10, "100% Volume"}, {1, -kOptionMusicVolume, 1, "10% Volume"},
        {10, kOptionSfxVolume, 10, "100% Volume"},   {1, -kOptionSfxVolume, 1, "10% Volume"},
        {5, kOptionSfxVolume, 6, "60% Volume"},
    };
    KWGOptionsMenu* panel = openPanel();
    for (const Case& each : cases) {
        const int optionId = each.tag > 0 ? each.tag : -each.tag;
        static_cast<KVEOptionModel*>(panel->getOptions()->objectForIntKey(optionId))->setOptionValue(each.stored);
        panel->handleOption(each.tag);
        EXPECT_EQ(panel->optionValue(optionId), each.expected) << each.stored << " tag " << each.tag;
        EXPECT_EQ(rowLabel(panel, optionId), each.text);
    }
}

TEST_F(OptionsMenuTest, UiScaleStepsFromTheRoundedStoredScale) {
    struct Case {
        int stored;
        int tag;
        int expected;
    };
    const Case cases[] = {
        {87, kOptionUiScale, 90},   {87, -kOptionUiScale, 70}, {245, kOptionUiScale, 250},
        {250, kOptionUiScale, 250}, {55, -kOptionUiScale, 50},
    };
    // A window large enough for every scale up to 250 % (4100 / 2.5 is the
    // smallest design's 1640 wide), so only the steps' own bounds decide.
    KWGOptionsMenu* panel = openPanel(4100, 2500);
    for (const Case& each : cases) {
        settings()->setIntegerForKey(kOptionsKeyUiScale, each.stored);
        settings()->setIntegerForKey(kOptionsKeyUiScaleAtLaunch, 250);
        panel->handleOption(each.tag);
        EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), each.expected)
            << each.stored << " tag " << each.tag;
    }
    // The preview shows the new scale against the one in force.
    EXPECT_FLOAT_EQ(panel->getContentLayer()->getScale(), 0.5f / 2.5f);
}

TEST_F(OptionsMenuTest, UiScaleRefusesAScaleTheScreenCannotTake) {
    settings()->setIntegerForKey(kOptionsKeyUiScale, 100);
    settings()->setIntegerForKey(kOptionsKeyUiScaleAtLaunch, 100);
    KWGOptionsMenu* panel = openPanel(1280, 720);
    panel->handleOption(kOptionUiScale);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), 100);
    EXPECT_EQ(owner.changed, 0);
    auto* message = dynamic_cast<engine::CCLabelBMFont*>(panel->getChildByTag(kOptionsMenuMessageTag));
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->getString(), "Maximum game scale achieved.");

    // The 1280 x 720 window is below the desktop's smallest design: the next
    // launch fits the design at 73 %, so 90 would be put back and is refused.
    panel->handleOption(-kOptionUiScale);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), 100);
    EXPECT_EQ(owner.changed, 0);
}

// In the default window the launch fits the design at 91 %: a larger scale
// would be lost on restart, so the screen refuses it and previews nothing,
// while a smaller one is kept and previewed.
TEST_F(OptionsMenuTest, UiScaleOffersOnlyWhatTheLaunchKeeps) {
    settings()->setIntegerForKey(kOptionsKeyUiScale, 91);
    settings()->setIntegerForKey(kOptionsKeyUiScaleAtLaunch, 91);
    KWGOptionsMenu* panel = openPanel(1600, 900);
    panel->handleOption(kOptionUiScale);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), 91);
    EXPECT_FLOAT_EQ(panel->getContentLayer()->getScale(), 1.0f);
    auto* message = dynamic_cast<engine::CCLabelBMFont*>(panel->getChildByTag(kOptionsMenuMessageTag));
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->getString(), "Maximum game scale achieved.");

    panel->handleOption(-kOptionUiScale);
    EXPECT_EQ(settings()->getIntegerForKey(kOptionsKeyUiScale, -1), 80);
    EXPECT_FLOAT_EQ(panel->getContentLayer()->getScale(), 0.80f / 0.91f);
}

TEST_F(OptionsMenuTest, TouchScreenAlsoFlipsTheMapTap) {
    KWGOptionsMenu* panel = openPanel();
    EXPECT_EQ(rowLabel(panel, kOptionTapSetsWaypoint), "Tap to Navigate");
    panel->handleOption(kOptionTouchScreen);
    EXPECT_EQ(panel->optionValue(kOptionTouchScreen), 1);
    EXPECT_EQ(panel->optionValue(kOptionTapSetsWaypoint), 1);
    EXPECT_EQ(rowLabel(panel, kOptionTapSetsWaypoint), "Tap Only Sets Waypoint");
    panel->handleOption(kOptionTouchScreen);
    EXPECT_EQ(panel->optionValue(kOptionTouchScreen), 0);
    EXPECT_EQ(panel->optionValue(kOptionTapSetsWaypoint), 0);
    EXPECT_EQ(rowLabel(panel, kOptionTapSetsWaypoint), "Tap to Navigate");
}

TEST_F(OptionsMenuTest, SaveTellsTheOwnerAndTheBackKeyOnlyWhenAsked) {
    engine::CCNode* scene = nullptr;
    KWGOptionsMenu* panel = openPanel();
    scene = engine::CCDirector::sharedDirector()->getRunningScene();
    panel->onSave(nullptr);
    EXPECT_EQ(owner.closed, 1);
    EXPECT_EQ(scene->getChildByTag(4242), nullptr);

    panel = openPanel();
    frames(1);
    backKey();
    EXPECT_EQ(owner.closed, 1);
    EXPECT_EQ(scene->getChildByTag(4242), nullptr);

    panel = openPanel();
    panel->setNotifyOnBack(true);
    frames(1);
    backKey();
    EXPECT_EQ(owner.closed, 2);
    EXPECT_EQ(scene->getChildByTag(4242), nullptr);
}

// Opened from the main menu, a change reaches the menu, which applies it.
TEST_F(OptionsMenuTest, TheMainMenuHearsAChange) {
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    menu->onOptions(nullptr);
    KWGOptionsMenu* panel = nullptr;
    engine::CCArray* children = menu->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* found = dynamic_cast<KWGOptionsMenu*>(children->objectAtIndex(i))) {
            panel = found;
        }
    }
    ASSERT_NE(panel, nullptr);
    panel->handleOption(kOptionMapSpeed);
    EXPECT_EQ(menu->getOption(kOptionMapSpeed), 1);
}

}  // namespace
