// The layout check (engine/layoutcheck/LayoutCheck.h) over every screen of the
// application shell the game can build headless, each in a fixed state, at
// the desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. A new screen
// adds one row to kAppScreens below.
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/DesignResolution.h"
#include "app/KVEMenuBox.h"
#include "app/KVGameSaveSlotMenu.h"
#include "app/KVLoreLibrary.h"
#include "app/KVMenuCredits.h"
#include "app/KVMenuManageGames.h"
#include "app/KVSaveSlotCard.h"
#include "app/KVSaveSlots.h"
#include "ui/widgets/KVBottomBar.h"
#include "app/KVMenuUnlocks.h"
#include "app/KWGMainMenu.h"
#include "app/KWGOptionsMenu.h"
#include "db/KVXCoreDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "platform/CCApplication.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/OffscreenPicture.h"
#include "tests/support/HostileNames.h"

namespace {

class AppScreenLayout;

// One screen of the table.
using AppScreen = layoutcheck::TableScreen<AppScreenLayout>;

class AppScreenLayout : public StoredGamesStage {
public:
    // Two stored captains, the living one with its save. The dead one was
    // played last, so the list opens on him and the screens select the
    // living one by its id.
    void SetUp() override {
        StoredGamesStage::SetUp();
        KVXCoreDb core;
        core.open();
        living = addCaptain(core, "Ilse Varro-Castellane of the Outer Reach", 3, 0, 40);
        addCaptain(core, "Doran Pike", 9, 1, 300);
        core.close();
        setPlayedMinutesAgo(living, 60);
        writeSave(living, SaveRows());
    }
    void TearDown() override {
        if (view != nullptr) {
            engine::CCDirector::sharedDirector()->popToRootScene();
            frames(2);
        }
        map.unload();
        platform::Device::setCurrent(nullptr);
        StoredGamesStage::TearDown();
    }

    // The window of the size, with the phone or tablet in force for theirs.
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        startStage(size.width, size.height);
    }

    // Shows node over the running scene and lets its entrance finish.
    engine::CCNode* showSettled(engine::CCNode* node) {
        show(node);
        advance(0.6f);
        return node;
    }

    // Runs scene in place of the running one and lets its fade finish.
    engine::CCNode* runSettled(engine::CCScene* next) {
        engine::CCDirector::sharedDirector()->replaceScene(next);
        advance(0.6f);
        return next;
    }

    // The captain list with the details of the captain of that id, as a
    // tap on its row leaves them.
    KVMenuManageGames* showCaptain(int captainId) {
        KVMenuManageGames* screen = KVMenuManageGames::create();
        showSettled(screen);
        engine::CCArray* games = screen->getGames();
        bool listed = false;
        for (unsigned int i = 0; i < games->count(); ++i) {
            if (static_cast<KVECoreDataModel*>(games->objectAtIndex(i))->getId() == captainId) {
                screen->setSelectedIndex(static_cast<int>(i));
                listed = true;
            }
        }
        EXPECT_TRUE(listed) << "captain " << captainId << " is not in the list";
        screen->buildDetailPane();
        frame();
        return screen;
    }

    // The captain list with the living captain's details.
    KVMenuManageGames* loadSavedCaptain() { return showCaptain(living); }
    // The captain list with the living captain's kept slots (three, the
    // fourth empty, unless asked for more) open beside his details, as a tap
    // on Save Slots leaves them. His ship has a long name, so the slot
    // cards' "Flying" lines are long too.
    KVMenuManageGames* openSaveSlots(int kept = 3) {
        SaveRows rows;
        rows.ship = "Wandering Star of Casner";
        std::remove(savePath(living).c_str());
        writeSave(living, rows);
        for (int slot = 1; slot <= kept; ++slot) {
            writeFile(KVSaveSlots::slotPath(savePath(living), slot), fileBytes(savePath(living)));
        }
        KVMenuManageGames* screen = loadSavedCaptain();
        screen->toggleSaveSlots(nullptr);
        advance(1.5f);
        return screen;
    }
    // A captain whose save names him with four thousand letters (a file
    // edited by hand): the list cuts the name to its boxes.
    int addLongNamedCaptain() {
        KVXCoreDb core;
        core.open();
        const int id = addCaptain(core, std::string(4000, 'W'), 5, 0, 80, "102");
        core.close();
        return id;
    }

    // The captain's save opened as the running game holds it (once a test).
    StageRegionMap* game() {
        map.load(living);
        return &map;
    }

    template <class T>
    static T* firstOf(engine::CCNode* root) {
        return findDescendant<T>(root);
    }

    StageRegionMap map;
    int living = -1;
};

const AppScreen kAppScreens[] = {
    {"MainMenu", [](AppScreenLayout& s) { return s.runSettled(KWGMainMenu::scene()); }},
    {"Options", [](AppScreenLayout& s) { return s.showSettled(KWGOptionsMenu::create()); }},
    {"Unlocks", [](AppScreenLayout& s) { return s.runSettled(KVMenuUnlocks::scene()); }},
    {"Credits", [](AppScreenLayout& s) { return s.showSettled(KVMenuCredits::create()); }},
    {"LoadSavedCaptain", [](AppScreenLayout& s) { return s.loadSavedCaptain(); }},
    {"LoadSavedCaptainLongName", [](AppScreenLayout& s) { return s.showCaptain(s.addLongNamedCaptain()); }},
    {"LoadSavedCaptainSaveSlots", [](AppScreenLayout& s) { return s.openSaveSlots(); }},
    {"SystemMenu",
     [](AppScreenLayout& s) {
         StageRegionMap* game = s.game();
         return s.showSettled(KVEMenuBox::create(game, game));
     }},
    // A quadrant whose name has tails below its line ("p", "Q") over the date.
    {"SystemMenuQuadrantWithTails",
     [](AppScreenLayout& s) {
         StageRegionMap* game = s.game();
         game->getCurrentQuadrant()->setName("Kapkom Quarter");
         return s.showSettled(KVEMenuBox::create(game, game));
     }},
    {"SaveSlots",
     [](AppScreenLayout& s) {
         StageRegionMap* game = s.game();
         return s.showSettled(KVGameSaveSlotMenu::create(game, game));
     }},
    {"LoreLibrary", [](AppScreenLayout& s) { return s.showSettled(KVLoreLibrary::create(4, s.game())); }},
    {"LoadingScene",
     [](AppScreenLayout& s) {
         // A few steps into its preload: the percentage over the growing star map.
         return s.showSettled(KVLoadingSceneRegionMap::create());
     }},
};

class AppScreenLayoutTest : public AppScreenLayout,
                            public ::testing::WithParamInterface<std::tuple<AppScreen, layoutcheck::DesignSize>> {};

TEST_P(AppScreenLayoutTest, LabelsStayInsideAndApart) {
    const AppScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* root = screen.build(*this);
    ASSERT_NE(root, nullptr) << screen.name;
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/app", screen.name, size, root, [this] { frame(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, AppScreenLayoutTest, layoutcheck::screenTable(kAppScreens),
                         layoutcheck::TableScreenName());

// The check's sizes are the designs the three start-ups get.
TEST(AppScreenSizes, AreTheDesignsOfTheThreeStartUps) {
    struct Frame {
        int kind;
        float width;
        float height;
    };
    const Frame frames[] = {
        {engine::kTargetLinux, 1600, 900},
        {engine::kTargetIphone, 932 - 48 - 35, 430 - 16},
        {engine::kTargetIpad, 1366, 1024 - 16},
    };
    const std::vector<layoutcheck::DesignSize>& sizes = layoutcheck::designSizes();
    ASSERT_EQ(sizes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const DesignResolution design =
            DesignResolution::choose(frames[i].kind, frames[i].width, frames[i].height, -1, 160);
        EXPECT_EQ(design.width, static_cast<int>(sizes[i].width)) << sizes[i].name;
        EXPECT_EQ(design.height, static_cast<int>(sizes[i].height)) << sizes[i].name;
    }
}

// Load Saved Captain's details: every line of the pane, the captain's name
// above them included, lies on the pane's panel, and the captain's portrait
// stands clear of it and under the screen's title, at every size.
class CaptainDetailLayoutTest : public AppScreenLayout,
                                public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(CaptainDetailLayoutTest, EveryDetailLineLiesOnItsPanel) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    {
        // A captain with the widest stand: the machine gun held out.
        KVXCoreDb core;
        core.open();
        core.updateGameSetup1(living, "1-1-2-2-0-0-weapon_lmg-");
        core.close();
    }
    KVMenuManageGames* screen = loadSavedCaptain();
    engine::CCLayer* content = screen->getDetailContent();
    ASSERT_NE(content, nullptr);
    engine::extension::CCScale9Sprite* panel = firstOf<engine::extension::CCScale9Sprite>(content);
    ASSERT_NE(panel, nullptr);
    const engine::CCSize& size = panel->getContentSize();
    const engine::CCRect box = engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                                  panel->nodeToWorldTransform());
    engine::CCNode* portrait = screen->getPortraitNode();
    ASSERT_NE(portrait, nullptr);
    const engine::CCRect figure = portrait->boundingBox();
    EXPECT_TRUE(portrait->isVisible() && figure.size.width > 0) << "the captain's portrait draws a figure";
    EXPECT_LE(figure.getMaxX(), box.getMinX()) << "the portrait reaches into the details pane";
    // And its head stands below the screen's title (a phone's screen is short).
    engine::CCNode* heading = findLabel(screen, "Load Saved Captain");
    ASSERT_NE(heading, nullptr);
    const engine::CCRect head =
        engine::CCRectApplyAffineTransform(figure, portrait->getParent()->nodeToWorldTransform());
    EXPECT_LE(head.getMaxY(), layoutcheck::worldBox(heading).getMinY()) << "the portrait stands up under the title";
    const std::vector<layoutcheck::PlacedLabel> labels = layoutcheck::placedLabels(content, windowSize());
    ASSERT_GE(labels.size(), 8u);
    for (const layoutcheck::PlacedLabel& label : labels) {
        EXPECT_TRUE(label.box.getMinX() >= box.getMinX() && label.box.getMaxX() <= box.getMaxX() &&
                    label.box.getMinY() >= box.getMinY() && label.box.getMaxY() <= box.getMaxY())
            << "\"" << label.text << "\" [" << label.box.origin.x << "," << label.box.origin.y << " "
            << label.box.size.width << "x" << label.box.size.height << "] leaves the panel [" << box.origin.x << ","
            << box.origin.y << " " << box.size.width << "x" << box.size.height << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainDetailLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Load Saved Captain's big name line (the faction banner, the name and the
// profession icon) for a long name: each piece keeps off the list's frame,
// the Delete button and the details panel, the banner and the icon keep off
// the name, and all stay on screen, at every size.
class CaptainTitleLineTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
public:
    static engine::CCRect worldBox(engine::CCNode* node) {
        const engine::CCSize& size = node->getContentSize();
        return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                  node->nodeToWorldTransform());
    }
    static bool apart(const engine::CCRect& a, const engine::CCRect& b) {
        return a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
               b.getMaxY() <= a.getMinY();
    }
    static std::string describe(const engine::CCRect& box) {
        return "[" + std::to_string(box.origin.x) + "," + std::to_string(box.origin.y) + " " +
               std::to_string(box.size.width) + "x" + std::to_string(box.size.height) + "]";
    }
};

TEST_P(CaptainTitleLineTest, StaysBetweenTheListAndThePane) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    int captain = -1;
    {
        KVXCoreDb core;
        core.open();
        captain = addCaptain(core, "Ilse Varro-Castellane of the Outer Reach Beyond", 5, 1, 80, "102");
        core.close();
    }
    KVMenuManageGames* screen = showCaptain(captain);
    engine::CCNode* banner = screen->getDetailContainer()->getChildByTag(KVMenuManageGames::kTitleBannerTag);
    engine::CCNode* icon = screen->getDetailContainer()->getChildByTag(KVMenuManageGames::kTitleIconTag);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(icon, nullptr) << "the captain chose a profession";
    engine::CCNode* listFrame = nullptr;
    engine::CCArray* column = screen->getTableView()->getParent()->getChildren();
    for (unsigned int i = 0; i < column->count(); ++i) {
        if (auto* frame = dynamic_cast<engine::extension::CCScale9Sprite*>(column->objectAtIndex(i))) {
            listFrame = frame;
        }
    }
    ASSERT_NE(listFrame, nullptr);
    engine::CCNode* panel = firstOf<engine::extension::CCScale9Sprite>(screen->getDetailContent());
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        engine::CCRect box;
    } keepOff[] = {{"the list's frame", worldBox(listFrame)},
                   {"the Delete button", worldBox(screen->getDeleteButton())},
                   {"the details panel", worldBox(panel)}};
    const engine::CCRect title = worldBox(screen->getTitleLabel());
    const struct {
        const char* name;
        engine::CCRect box;
    } pieces[] = {
        {"the name", title}, {"the faction banner", worldBox(banner)}, {"the profession icon", worldBox(icon)}};
    const engine::CCSize window = windowSize();
    for (const auto& piece : pieces) {
        for (const auto& other : keepOff) {
            EXPECT_TRUE(apart(piece.box, other.box))
                << piece.name << " " << describe(piece.box) << " meets " << other.name << " " << describe(other.box);
        }
        EXPECT_TRUE(piece.box.getMinX() >= 0 && piece.box.getMaxX() <= window.width && piece.box.getMinY() >= 0 &&
                    piece.box.getMaxY() <= window.height)
            << piece.name << " " << describe(piece.box) << " leaves the window";
        if (&piece != &pieces[0]) {
            EXPECT_TRUE(apart(piece.box, title))
                << piece.name << " " << describe(piece.box) << " lies on the name " << describe(title);
        }
    }
}

// Names a save can hold though the game's keyboard would not take them (a
// name of four thousand letters, scripts and signs the fonts lack, combining
// marks): on the captain list each is drawn inside its box, the row's name
// within the list, the big name within the window and off the details
// panel, the panel's name within the panel; a name too long for its box is
// cut and ends in "...".
TEST_P(CaptainTitleLineTest, HostileNamesStayInTheirBoxes) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    const std::vector<HostileName> names = hostileNames("Zo\xC3\xAB Quill");
    const engine::CCSize window = windowSize();
    for (const auto& name : names) {
        SCOPED_TRACE(name.name);
        int captain = -1;
        {
            KVXCoreDb core;
            core.open();
            captain = addCaptain(core, name.text, 5, 0, 80, "102");
            core.close();
        }
        KVMenuManageGames* screen = showCaptain(captain);
        const engine::CCRect title = worldBox(screen->getTitleLabel());
        EXPECT_TRUE(title.getMinX() >= 0 && title.getMaxX() <= window.width) << describe(title);
        engine::CCNode* panel = firstOf<engine::extension::CCScale9Sprite>(screen->getDetailContent());
        ASSERT_NE(panel, nullptr);
        const engine::CCRect panelBox = worldBox(panel);
        EXPECT_TRUE(apart(title, panelBox)) << describe(title) << " meets the details panel " << describe(panelBox);
        for (engine::CCNode* child : childrenOf<engine::CCNode>(screen->getDetailContent())) {
            if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(child)) {
                const engine::CCRect box = worldBox(label);
                EXPECT_TRUE(box.getMinX() >= panelBox.getMinX() && box.getMaxX() <= panelBox.getMaxX())
                    << label->getString() << " " << describe(box) << " leaves the panel " << describe(panelBox);
            }
        }
        // The row's labels, in the row's own frame, within its width.
        engine::CCNode* row =
            screen->cellAtIndex(screen->getTableView(), static_cast<unsigned int>(screen->getSelectedIndex()));
        for (auto* label : childrenOf<engine::CCLabelBMFont>(row)) {
            const float width = label->getContentSize().width * label->getScale();
            const float left = label->getPositionX() - label->getAnchorPoint().x * width;
            EXPECT_TRUE(left >= 0 && left + width <= static_cast<float>(screen->getCellWidth()))
                << std::string(label->getString()).substr(0, 40) << " runs from " << left << " to " << left + width
                << " in a row " << screen->getCellWidth() << " wide";
        }
        // A name too long for its box ends in "..."; one the game already cut
        // when it read the save may fit whole, and is then what was stored, cut.
        const std::string shown = screen->getTitleLabel()->getString();
        const bool dotted = shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0;
        if (name.cut) {
            EXPECT_TRUE(dotted || name.text.compare(0, shown.size(), shown) == 0) << shown.substr(0, 40);
        } else {
            EXPECT_FALSE(dotted) << shown.substr(0, 40);
        }
        // A name in any script is drawn, each character by a glyph of its own
        // from the fallback faces, never as the replacement mark.
        if (std::string(name.name) == "CJK" || std::string(name.name) == "emoji") {
            EXPECT_EQ(screen->getTitleLabel()->getMissingGlyphs(), 0) << "the name is drawn as replacement marks";
        }
        EXPECT_GT(screen->getTitleLabel()->getScale(), 0.5f) << "the name is drawn big enough to read";
        screen->removeFromParentAndCleanup(true);
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainTitleLineTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Load Saved Captain with its slot list open: the details pane stands clear
// of the big name's line (banner, name, icon), above the bottom bar and
// under the screen's title, and each slot card's "Flying" line stands above
// its Restore button, at every size.
class CaptainSlotListTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(CaptainSlotListTest, ThePaneAndTheCardsKeepClearOfTheirNeighbours) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    KVMenuManageGames* screen = openSaveSlots();
    auto* panel = firstOf<engine::extension::CCScale9Sprite>(screen->getDetailContent());
    ASSERT_NE(panel, nullptr);
    const engine::CCRect pane = layoutcheck::worldBox(panel);
    engine::CCNode* container = screen->getDetailContainer();
    const struct {
        const char* what;
        engine::CCNode* node;
    } below[] = {
        {"the big name", screen->getTitleLabel()},
        {"the faction banner", container->getChildByTag(KVMenuManageGames::kTitleBannerTag)},
        {"the profession icon", container->getChildByTag(KVMenuManageGames::kTitleIconTag)},
        {"the bottom bar", screen->getChildByTag(kKVBottomBarTag)},
    };
    for (const auto& piece : below) {
        if (piece.node == nullptr) {
            continue;  // a captain who never chose a profession has no icon
        }
        EXPECT_GE(pane.getMinY(), layoutcheck::worldBox(piece.node).getMaxY())
            << "the pane comes down over " << piece.what;
    }
    engine::CCNode* heading = screen->getChildByTag(KVMenuManageGames::kHeadingTag);
    ASSERT_NE(heading, nullptr);
    EXPECT_LE(pane.getMaxY(), layoutcheck::worldBox(heading).getMinY()) << "the pane runs up over the title";
    int cards = 0;
    for (engine::CCLabelBMFont* line : descendantsOf<engine::CCLabelBMFont>(screen->getSlotListLayer())) {
        if (std::string(line->getString()).rfind("Flying ", 0) != 0) {
            continue;
        }
        ++cards;
        auto* restore = firstOf<engine::CCMenuItemSprite>(line->getParent());
        ASSERT_NE(restore, nullptr) << "a slot card without its Restore button";
        EXPECT_GE(layoutcheck::worldBox(line).getMinY(), layoutcheck::worldBox(restore).getMaxY())
            << "\"" << line->getString() << "\" runs under Restore";
    }
    EXPECT_EQ(cards, 3) << "one \"Flying\" line a kept slot";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainSlotListTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Load Saved Captain's slot list with all four slots kept: a drag up the
// list (begun on a card, clear of its button) brings the last
// slot's Restore whole into sight where the list scrolls (a phone's), and a
// tap on it asks to restore that slot, at every size.
class CaptainSlotReachTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    // The slot list's Restore buttons by slot, from slot 1 (null where a
    // slot has none).
    static std::vector<engine::CCMenuItem*> restoreButtons(KVMenuManageGames* screen) {
        std::vector<engine::CCMenuItem*> buttons(KVSaveSlots::kLastSlot, nullptr);
        for (auto* button : descendantsOf<engine::CCMenuItem>(screen->getSlotListLayer())) {
            if (const int slot = KVSaveSlotCard::slotOf(button)) {
                buttons[static_cast<size_t>(slot - KVSaveSlots::kFirstSlot)] = button;
            }
        }
        return buttons;
    }

    // A finger put down at from and drawn straight up by rise points over a
    // second of frames, then lifted; the list is then let settle.
    void dragUp(const engine::CCPoint& from, float rise) {
        constexpr int kSteps = 20;
        touchBegin(from.x, from.y);
        frame();
        for (int step = 1; step <= kSteps; ++step) {
            touchMove(from.x, from.y + rise * static_cast<float>(step) / kSteps);
            advance(0.05f);
        }
        touchEnd(from.x, from.y + rise);
        advance(1.5f);
    }
};

TEST_P(CaptainSlotReachTest, ADragUpTheListBringsTheLastRestoreWithinReach) {
    const layoutcheck::DesignSize& size = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(size));
    KVMenuManageGames* screen = openSaveSlots(KVSaveSlots::kLastSlot);
    std::vector<engine::CCMenuItem*> buttons = restoreButtons(screen);
    ASSERT_TRUE(buttons.front() != nullptr && buttons.back() != nullptr) << "a kept slot without its Restore";
    const engine::CCSize window(size.width, size.height);
    EXPECT_EQ(layoutcheck::buttonCutOff(buttons.front(), window), "") << "the first slot as the list opens";
    // The finger goes down on the lines of the lowest card whose Restore
    // shows whole, above the button, and stays in the list as it rises.
    engine::CCMenuItem* lowestShown = buttons.front();
    for (engine::CCMenuItem* button : buttons) {
        if (button != nullptr && layoutcheck::buttonCutOff(button, window).empty()) {
            lowestShown = button;
        }
    }
    dragUp(worldCentre(lowestShown) + engine::CCPoint(0, 70), size.height / 2);
    engine::CCMenuItem* last = buttons.back();
    ASSERT_EQ(layoutcheck::buttonCutOff(last, window), "") << "after a drag up the list";
    tap(worldCentre(last));
    frame();
    EXPECT_EQ(screen->getRestoreSlot(), KVSaveSlots::kLastSlot) << "a tap on the last Restore asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainSlotReachTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// A captain row's long name stops short of the row's level box: no text of
// a row runs across the box's edge (its "Lvl" lies wholly on it), at every
// size.
class CaptainRowLevelBoxTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(CaptainRowLevelBoxTest, ALongNameKeepsOffTheLevelBox) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    int captain = -1;
    {
        KVXCoreDb core;
        core.open();
        captain = addCaptain(core, "Jaqueline Pryce-Gyllenhaal of Quagmire", 12, 0, 80, "102");
        core.close();
    }
    KVMenuManageGames* screen = showCaptain(captain);
    engine::extension::CCTableView* table = screen->getTableView();
    for (unsigned int i = 0; i < screen->numberOfCells(table); ++i) {
        engine::CCNode* row = screen->cellAtIndex(table, i);
        engine::CCNode* levelBox = nullptr;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(row)) {
            if (spriteShowsFrame(child, "table_row_rightbox.png")) {
                levelBox = child;
            }
        }
        ASSERT_NE(levelBox, nullptr) << "row " << i << " without its level box";
        const engine::CCRect box = levelBox->boundingBox();
        for (auto* text : childrenOf<engine::CCLabelBMFont>(row)) {
            const engine::CCRect words = text->boundingBox();
            const bool onIt =
                box.containsPoint(words.origin) && box.containsPoint(engine::CCPoint(words.getMaxX(), words.getMaxY()));
            const bool apart = words.getMaxX() <= box.getMinX() || box.getMaxX() <= words.getMinX() ||
                               words.getMaxY() <= box.getMinY() || box.getMaxY() <= words.getMinY();
            EXPECT_TRUE(onIt || apart) << "\"" << std::string(text->getString()).substr(0, 40) << "\" runs from "
                                       << words.getMinX() << " to " << words.getMaxX()
                                       << ", across the level box's edge at " << box.getMinX();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainRowLevelBoxTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Load Saved Captain's Cancel and Launch stand wholly on the bottom bar,
// not across its top edge, at every size.
class CaptainBottomBarTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(CaptainBottomBarTest, CancelAndLaunchStandOnTheBar) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    KVMenuManageGames* screen = loadSavedCaptain();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> faults =
        layoutcheck::buttonsOffBar(screen->getChildByTag(9972), screen->getChildByTag(kKVBottomBarTag));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainBottomBarTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Load Saved Captain's announcement plate, hanging below the captain's name,
// goes behind the bottom bar: nothing of it (its lettering included) shows
// on the bar or its Cancel and Launch buttons, at every size.
class CaptainPlateTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
public:
    // The screen drawn as it stands.
    std::vector<unsigned char> picture(engine::CCNode* screen) {
        engine::CCNode* top = screen;
        while (top->getParent() != nullptr) top = top->getParent();
        std::vector<unsigned char> pixels;
        const engine::CCSize window = windowSize();
        EXPECT_TRUE(drawOffscreenPicture(
            static_cast<int>(window.width), static_cast<int>(window.height),
            [top] {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                engine::kmGLPushMatrix();
                top->visit();
                engine::kmGLPopMatrix();
            },
            pixels));
        return pixels;
    }
};

TEST_P(CaptainPlateTest, HidesBehindTheBottomBar) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    KVMenuManageGames* screen = loadSavedCaptain();
    engine::CCNode* bar = screen->getChildByTag(kKVBottomBarTag);
    ASSERT_NE(bar, nullptr);
    engine::CCNode* plate =
        screen->getDetailContainer()->getChildren() != nullptr
            ? static_cast<engine::CCNode*>(screen->getDetailContainer()->getChildren()->objectAtIndex(0))
            : nullptr;
    ASSERT_NE(plate, nullptr);
    const std::vector<unsigned char> whole = picture(screen);
    plate->setVisible(false);
    const std::vector<unsigned char> without = picture(screen);
    plate->setVisible(true);
    ASSERT_EQ(whole.size(), without.size());
    // The bar's face, inside its rounded, see-through rim.
    const float rim = 8;
    const engine::CCRect box = bar->boundingBox();
    const int width = static_cast<int>(windowSize().width);
    int shown = 0;
    for (int y = static_cast<int>(box.getMinY() + rim); y < static_cast<int>(box.getMaxY() - rim); ++y) {
        for (int x = static_cast<int>(box.getMinX() + rim); x < static_cast<int>(box.getMaxX() - rim); ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            if (std::abs(whole[at] - without[at]) + std::abs(whole[at + 1] - without[at + 1]) +
                    std::abs(whole[at + 2] - without[at + 2]) >
                24) {
                ++shown;
            }
        }
    }
    EXPECT_EQ(shown, 0) << "pixels of the plate drawn on the bottom bar";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptainPlateTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// The main menu's buttons (two captains stored, so all five main buttons
// show): all on screen, and the link buttons in the top right corner keep
// off the row of main buttons at every size.
void collectButtons(engine::CCNode* node, std::vector<engine::CCRect>& boxes) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr) {
        const engine::CCSize& size = node->getContentSize();
        boxes.push_back(engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                           node->nodeToWorldTransform()));
        return;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectButtons(static_cast<engine::CCNode*>(children->objectAtIndex(i)), boxes);
    }
}

class MainMenuButtonsTest : public AppScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(MainMenuButtonsTest, StayOnScreenAndApart) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    std::vector<engine::CCRect> boxes;
    KWGMainMenu* menu = firstOf<KWGMainMenu>(runSettled(KWGMainMenu::scene()));
    ASSERT_NE(menu, nullptr);
    collectButtons(menu->getContentLayer(), boxes);
    ASSERT_GE(boxes.size(), 12u);
    const engine::CCSize window = windowSize();
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i].getMinX() >= 0 && boxes[i].getMinY() >= 0 && boxes[i].getMaxX() <= window.width &&
                    boxes[i].getMaxY() <= window.height)
            << "button [" << boxes[i].origin.x << "," << boxes[i].origin.y << " " << boxes[i].size.width << "x"
            << boxes[i].size.height << "] leaves the window";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const engine::CCRect& a = boxes[i];
            const engine::CCRect& b = boxes[j];
            const bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
                               b.getMaxY() <= a.getMinY();
            EXPECT_TRUE(apart) << "button [" << a.origin.x << "," << a.origin.y << " " << a.size.width << "x"
                               << a.size.height << "] overlaps [" << b.origin.x << "," << b.origin.y << " "
                               << b.size.width << "x" << b.size.height << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuButtonsTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// A child screen of the main menu (options, credits) does not cover the
// corner where the trophy stands: the trophy leaves with the menu's other
// buttons and comes back with them.
TEST_F(AppScreenLayout, TrophyGoesWithTheMenuWhileAChildScreenIsOpen) {
    ASSERT_NO_FATAL_FAILURE(open(layoutcheck::designSizes()[0]));
    KWGMainMenu* menu = firstOf<KWGMainMenu>(runSettled(KWGMainMenu::scene()));
    ASSERT_NE(menu, nullptr);
    engine::CCNode* trophy = menu->getChildByTag(kMainMenuAchievementsTag);
    ASSERT_NE(trophy, nullptr);
    EXPECT_TRUE(trophy->isVisible());
    menu->onCredits(nullptr);
    advance(0.6f);
    trophy = menu->getChildByTag(kMainMenuAchievementsTag);
    ASSERT_NE(trophy, nullptr);
    EXPECT_FALSE(trophy->isVisible()) << "the trophy shows over the credits";
    menu->childScreenClosed();
    EXPECT_TRUE(menu->getChildByTag(kMainMenuAchievementsTag)->isVisible());
}

}  // namespace
