// The game screen base: the look and taps of the modal dialog, toasts, the
// compact-layout rule, the floating navigation, scene navigation and frame
// animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTransitionFade.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/KVLayer.h"
#include "ui/base/SceneFade.h"
#include "ui/widgets/KVELinearLayer.h"

namespace uitest {
namespace {

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

using ResultLayer = std::pair<int, int>;

// A screen that records its dialog results and its own nav selectors.
class TestScreen : public KVLayer {
public:
    // Starts with one reference from new and hands it to the autorelease pool, so the screen lives
    // on only if a parent takes it before the pool drains.
    static TestScreen* create() {
        auto* screen = new TestScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }

    // Answers are appended, not overwritten, so a test that compares the whole list also catches a
    // second, unwanted answer.
    void onDialogResult(int dialogId, int result) override { results.emplace_back(dialogId, result); }
    void onStatus(engine::CCObject*) { calls.push_back("status"); }
    void onBack(engine::CCObject*) { calls.push_back("back"); }
    void onOrbit(engine::CCObject*) { calls.push_back("orbit"); }

    // The hotkey map goes through by reference because building the bar can add an entry to it,
    // which the four-button test checks.
    void addNav(std::map<int, std::string>& hotkeys, bool map, bool back, bool orbit) {
        addFloatingNav(hotkeys, map, back, orbit, menu_selector(TestScreen::onStatus),
                       menu_selector(TestScreen::onBack), menu_selector(TestScreen::onOrbit));
    }

    // Pairs of dialog id and result. The result is 1 for yes, 2 for no and -1 for cancel, the back
    // key or a tap outside the panel.
    std::vector<ResultLayer> results;
    std::vector<std::string> calls;
};

// The parts of an open dialog.
struct DialogParts {
    // Borrowed pointers into the dialog's node tree. Once the dialog is answered, closed or
    // replaced they must not be used, and partsOf has to be called again.
    CCScale9Sprite* frame = nullptr;
    KVELinearLayer* column = nullptr;
    std::vector<CCMenuItemSprite*> buttons;
};

DialogParts partsOf(engine::CCNode* dialog) {
    DialogParts parts;
    // The last match wins here and in the loop below. With no match the pointer stays null, so
    // tests assert on it before use where that is the point in question.
    for (CCScale9Sprite* frame : childrenOf<CCScale9Sprite>(dialog)) {
        parts.frame = frame;
    }
    for (KVELinearLayer* column : childrenOf<KVELinearLayer>(dialog)) {
        parts.column = column;
    }
    // The button row is the one menu not stacked over the panel (z 4).
    for (CCMenu* menu : childrenOf<CCMenu>(dialog)) {
        if (menu->getZOrder() == 0) {
            parts.buttons = childrenOf<CCMenuItemSprite>(menu);
        }
    }
    return parts;
}

class KVLayerTest : public UiTest {
protected:
    // A screen filling a window of the given size.
    TestScreen* openScreen(float width = kDefaultWidth, float height = kDefaultHeight) {
        // The window is sized before the screen is made, so that the screen is built against the
        // new size and not the one a previous pass left behind.
        setWindowSize(width, height);
        TestScreen* screen = TestScreen::create();
        show(screen);
        screen->setInputEnabled(true);
        return screen;
    }

    static void openDialog(TestScreen* screen, const std::string& yes, const std::string& no,
                           const std::string& cancel) {
        // The id is fixed at 6, which is why the expected answers of tests using this helper read
        // {6, result}.
        screen->showDialog(6, yes, no, cancel, "Jettison cargo?", "The hold will be emptied into space.", "", screen);
    }
};

// Dialog -----------------------------------------------------------------------

TEST_F(KVLayerTest, TheDialogIsLaidOutForTheWindow) {
    struct Case {
        float width, height;
        float left, frameWidth;
    };
    // The frame is min(width - 200, 1000) + 50 wide: 824 + 50 = 874 at 1024, 1000 + 50 = 1050 at
    // 2048. The left edge is 100 up to a width of 1150 and (width - 1000) / 2 in the rows above
    // it, so the last two rows stand on either side of the switch: 1152 gives 152 / 2 = 76.
    const Case cases[] = {
        {1024, 768, 100, 874},
        {2048, 1536, 524, 1050},
        {1150, 768, 100, 1000},
        {1152, 768, 76, 1002},
    };
    for (const Case& c : cases) {
        TestScreen* screen = openScreen(c.width, c.height);
        screen->showDialog(3, "btn_yes", "btn_no", "", "Title",
                           "A message long enough to wrap at least once "
                           "on the narrowest of the windows in this table, so the width limit shows.",
                           "A note", screen);
        engine::CCLayer* dialog = screen->getDialogNode();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), screen);
        EXPECT_EQ(dialog->getZOrder(), 9999);
        DialogParts parts = partsOf(dialog);
        ASSERT_NE(parts.frame, nullptr);
        ASSERT_NE(parts.column, nullptr);
        const int columnHeight = parts.column->getTotalHeight();
        EXPECT_FLOAT_EQ(parts.column->getPosition().x, c.left) << c.width;
        // The column hangs down from its position, so its foot is at 270. The frame runs from 130
        // to the column's height + 300, which leaves 30 points above the text and 140 below it for
        // the button row.
        EXPECT_FLOAT_EQ(parts.column->getPosition().y, columnHeight + 270.0f);
        EXPECT_EQ(parts.column->getChildrenCount(), 3u) << "title, message and note";
        EXPECT_FLOAT_EQ(parts.frame->getPosition().x, c.left - 25) << c.width;
        EXPECT_FLOAT_EQ(parts.frame->getPosition().y, 130);
        EXPECT_FLOAT_EQ(parts.frame->getContentSize().width, c.frameWidth) << c.width;
        EXPECT_FLOAT_EQ(parts.frame->getContentSize().height, columnHeight + 170.0f);
        EXPECT_FLOAT_EQ(screen->getDialogSize().width, c.frameWidth);
        // Text wraps at 900 although the frame grows on to a width of 1050. At 1150 the limit is
        // therefore 900 and not 950.
        const float textWidth = std::min(c.width - 200, 900.0f);
        for (CCLabelBMFont* text : childrenOf<CCLabelBMFont>(parts.column)) {
            EXPECT_LE(text->getContentSize().width, textWidth) << c.width;
        }
        screen->closeDialog();
        screen->removeFromParent();
    }
}

TEST_F(KVLayerTest, AnEmptyNoteIsLeftOutAndIdZeroOpensNothing) {
    TestScreen* screen = openScreen();
    screen->showDialog(0, "btn_yes", "", "", "Title", "Message", "", screen);
    EXPECT_EQ(screen->getDialogNode(), nullptr);
    // The child count is checked as well as the dialog pointer, so a dialog that was built and
    // added but not recorded would also fail.
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    screen->showDialog(2, "btn_yes", "", "", "Title", "Message", "", screen);
    EXPECT_EQ(partsOf(screen->getDialogNode()).column->getChildrenCount(), 2u);
}

// Every named button is shown, in the order yes, no, cancel, centred in a row
// at y 178, and each answers with its result.
TEST_F(KVLayerTest, EveryNamedButtonIsShownAndAnswersItsTap) {
    struct Case {
        const char* yes;
        const char* no;
        const char* cancel;
        std::vector<int> results;
    };
    // The rows cover all eight mixes of shown and absent buttons. Results are listed from left to
    // right, so yes and cancel without no gives {1, -1}.
    const Case cases[] = {
        {"btn_yes", "btn_no", "btn_cancel", {1, 2, -1}},
        {"btn_yes", "btn_no", "", {1, 2}},
        {"", "", "btn_cancel", {-1}},
        {"btn_yes", "", "", {1}},
        {"btn_yes", "", "btn_cancel", {1, -1}},
        {"", "btn_no", "btn_cancel", {2, -1}},
        {"", "btn_no", "", {2}},
        {"", "", "", {}},
    };
    TestScreen* screen = openScreen();
    for (const Case& c : cases) {
        const std::string label = std::string("[") + c.yes + "|" + c.no + "|" + c.cancel + "]";
        openDialog(screen, c.yes, c.no, c.cancel);
        std::vector<CCMenuItemSprite*> buttons = partsOf(screen->getDialogNode()).buttons;
        ASSERT_EQ(buttons.size(), c.results.size()) << label;
        if (!buttons.empty()) {
            // The midpoint of the outer buttons tests the centring for one, two or three of them.
            // With a single button first and last are the same, so it must itself stand at 512,
            // half of the default width.
            const CCPoint first = worldCentre(buttons.front());
            const CCPoint last = worldCentre(buttons.back());
            EXPECT_NEAR(first.y, 178, 0.5f) << label;
            EXPECT_NEAR((first.x + last.x) / 2, 512, 0.5f) << label;
        }
        for (size_t i = 0; i < c.results.size(); ++i) {
            // A tap closes the dialog, so each button is tried on a newly opened one and looked up
            // again. The pointers in the list above belong to a dialog that is gone by now.
            openDialog(screen, c.yes, c.no, c.cancel);
            screen->results.clear();
            tap(worldCentre(partsOf(screen->getDialogNode()).buttons[i]));
            EXPECT_EQ(screen->results, std::vector<ResultLayer>({{6, c.results[i]}})) << label << " button " << i;
            EXPECT_EQ(screen->getDialogNode(), nullptr) << label;
        }
        // In the row without buttons nothing was tapped and the dialog is still open here. In the
        // other rows it is already closed, so closing must also work with none open.
        screen->closeDialog();
    }
}

TEST_F(KVLayerTest, ATapOutsideThePanelCancelsAndOnThePanelDoesNothing) {
    TestScreen* screen = openScreen();
    openDialog(screen, "btn_yes", "", "");
    const DialogParts parts = partsOf(screen->getDialogNode());
    // 20 points under the frame's top edge. The text starts 30 points under that edge, so the tap
    // lands on bare panel and not on a label.
    const CCPoint panel(512, parts.frame->getPosition().y + parts.frame->getContentSize().height - 20);
    tap(panel);
    EXPECT_TRUE(screen->results.empty());
    EXPECT_EQ(screen->getDialogId(), 6);
    // At this width the frame starts at x 75, so x 20 is outside it. The answer is cancel even
    // though this dialog shows only a yes button.
    tap(20, 740);
    EXPECT_EQ(screen->results, std::vector<ResultLayer>({{6, -1}}));
    EXPECT_EQ(screen->getDialogNode(), nullptr);
}

TEST_F(KVLayerTest, HoversOverTheDialogNeverAnswerIt) {
    TestScreen* screen = openScreen();
    openDialog(screen, "btn_yes", "btn_no", "btn_cancel");
    const DialogParts parts = partsOf(screen->getDialogNode());
    for (CCMenuItemSprite* button : parts.buttons) {
        hover(worldCentre(button));
    }
    // One hover over the middle of the panel and one in the surround, where a tap would have
    // cancelled the dialog.
    hover(512, 300);
    hover(20, 740);
    EXPECT_TRUE(screen->results.empty());
    EXPECT_EQ(screen->getDialogId(), 6);
    // A real tap still answers afterwards.
    tap(worldCentre(parts.buttons[1]));
    // Exactly one answer, and that of the second button, shows that the earlier hovers left
    // nothing behind that the tap could set off.
    EXPECT_EQ(screen->results, std::vector<ResultLayer>({{6, 2}}));
}

TEST_F(KVLayerTest, TheBackKeyAndANewDialogEndTheOpenOne) {
    TestScreen* screen = openScreen();
    openDialog(screen, "btn_yes", "btn_no", "");
    // Held so that the second dialog cannot take the first one's address.
    engine::CCLayer* first = screen->getDialogNode();
    first->retain();
    screen->showDialog(9, "btn_yes", "", "", "Second", "Replaces the first", "", screen);
    EXPECT_TRUE(screen->results.empty()) << "a replaced dialog gives no result";
    EXPECT_NE(screen->getDialogNode(), first);
    first->release();
    // One layer child is left, so the replaced dialog was really taken off the screen and not
    // merely dropped from the screen's record.
    EXPECT_EQ(childrenOf<engine::CCLayer>(screen).size(), 1u);
    backKey();
    // The back key answers with the id of the dialog now open, 9, and counts as cancel although
    // only a yes button was asked for.
    EXPECT_EQ(screen->results, std::vector<ResultLayer>({{9, -1}}));
}

TEST_F(KVLayerTest, ContentDialogsStandLowerAndReachTheirTaggedParts) {
    struct Case {
        float width, height;
        int z;
        float dialogY;
    };
    // The offset depends on both the z order and the window. At z 1001 the whole dialog is raised,
    // by 44 or 128 points; at z 50 it stays at 0, even in the same window as the first row.
    const Case cases[] = {{1024, 768, 1001, 44}, {2048, 1536, 1001, 128}, {1024, 768, 50, 0}};
    for (const Case& c : cases) {
        TestScreen* screen = openScreen(c.width, c.height);
        KVELinearLayer* content = KVELinearLayer::create();
        // The caller has to put these tags on its own labels. They are what setDialogMessage and
        // setDialogExtraVisible act on further down.
        content->addNode(screen->bodyLabel("Price: 100", kKVDialogMessageTag));
        CCLabelBMFont* extra = screen->bodyLabel("Not enough room", kKVDialogExtraTag);
        content->addNode(extra);
        screen->showDialogWithContent(4, "btn_yes", "btn_no", "", content, screen, c.z);
        engine::CCLayer* dialog = screen->getDialogNode();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getZOrder(), c.z);
        EXPECT_FLOAT_EQ(dialog->getPositionY(), c.dialogY) << c.width << " z " << c.z;
        const int height = content->getTotalHeight();
        const DialogParts parts = partsOf(dialog);
        // The layer passed in becomes the column itself and is not copied, so the test can go on
        // reading its labels through its own pointers while the dialog is open.
        EXPECT_EQ(parts.column, content);
        // Column and frame stand 120 points lower than in a plain dialog, 150 against 270 and 10
        // against 130, while the frame keeps the same margin of 170 over the column's height.
        EXPECT_FLOAT_EQ(content->getPosition().y, height + 150.0f);
        EXPECT_FLOAT_EQ(parts.frame->getPosition().y, 10);
        EXPECT_FLOAT_EQ(parts.frame->getContentSize().height, height + 170.0f);
        ASSERT_EQ(parts.buttons.size(), 2u);
        // The row's height is in world points and so includes the dialog's own offset, for example
        // 64 + 44 = 108 in the first row. The positions checked above are inside the dialog and do
        // not include it.
        EXPECT_NEAR(worldCentre(parts.buttons[0]).y, 64 + c.dialogY, 0.5f);

        screen->setDialogMessage("Price: 250");
        EXPECT_STREQ(static_cast<CCLabelBMFont*>(content->getChildByTag(kKVDialogMessageTag))->getString(),
                     "Price: 250");
        screen->setDialogExtraVisible(false);
        EXPECT_FALSE(extra->isVisible());

        // This answers and closes the dialog, so the content, its labels and the parts are not
        // read after it.
        tap(worldCentre(parts.buttons[0]));
        EXPECT_EQ(screen->results, std::vector<ResultLayer>({{4, 1}}));
        // Without a dialog both do nothing.
        screen->setDialogMessage("ignored");
        screen->setDialogExtraVisible(true);
        screen->removeFromParent();
    }
}

// Toasts -----------------------------------------------------------------------

TEST_F(KVLayerTest, AToastReplacesTheLastAndGoesAway) {
    TestScreen* screen = openScreen();
    screen->showToast("Cargo sold");
    // Shown while the first toast is still up. One label and one box must remain, which proves
    // that the old pair was removed and not just covered.
    screen->showToast("Fuel bought");
    ASSERT_EQ(childrenOf<CCLabelBMFont>(screen).size(), 1u);
    ASSERT_EQ(childrenOf<CCScale9Sprite>(screen).size(), 1u);
    auto* text = static_cast<CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
    engine::CCNode* background = screen->getChildByTag(kKVToastBackgroundTag);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_STREQ(text->getString(), "Fuel bought");
    EXPECT_FLOAT_EQ(text->getPosition().x, 512);
    EXPECT_FLOAT_EQ(text->getPosition().y, 154);
    EXPECT_EQ(text->getZOrder(), 1000);
    EXPECT_EQ(background->getZOrder(), 999);
    EXPECT_FLOAT_EQ(background->getContentSize().width, text->getContentSize().width + 40);
    EXPECT_FLOAT_EQ(background->getContentSize().height, text->getContentSize().height + 20);
    // The toast starts fully clear, must be opaque after one second, and must be gone with its box
    // after three.
    EXPECT_EQ(text->getOpacity(), 0);
    advance(1.0f);
    EXPECT_EQ(text->getOpacity(), 255);
    advance(2.0f);
    // Looked up again by tag because the toast has removed itself, and the pointers taken above
    // may no longer be valid.
    EXPECT_EQ(screen->getChildByTag(kKVToastTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(kKVToastBackgroundTag), nullptr);
}

// The box is drawn no higher than it is sized: a one-line toast has no
// empty band of frame above its text.
TEST_F(KVLayerTest, AToastBoxClosesRoundItsText) {
    TestScreen* screen = openScreen();
    screen->showToast("Sold 20 Grain for $773");
    auto* box = dynamic_cast<CCScale9Sprite*>(screen->getChildByTag(kKVToastBackgroundTag));
    ASSERT_NE(box, nullptr);
    // The content size alone does not say where the pieces are drawn, so the test measures the top
    // right one. Its position counts as its lower left corner; adding its scaled height and width
    // gives the edges actually drawn, which may pass the box by half a point at most.
    engine::CCSprite* corner = box->getPiece(CCScale9Sprite::TopRight);
    ASSERT_NE(corner, nullptr);
    const float drawnTop = corner->getPositionY() + corner->getContentSize().height * corner->getScaleY();
    EXPECT_LE(drawnTop, box->getContentSize().height + 0.5f);
    const float drawnRight = corner->getPositionX() + corner->getContentSize().width * corner->getScaleX();
    EXPECT_LE(drawnRight, box->getContentSize().width + 0.5f);
}

TEST_F(KVLayerTest, AToastAtAPointKeepsItsBackgroundSize) {
    TestScreen* screen = openScreen();
    screen->showToastAt("Saved", CCPoint(300, 400));
    engine::CCNode* background = screen->getChildByTag(kKVToastBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getPosition().x, 300);
    // Unlike showToast, which sizes the box to the text plus 40 by 20, a toast at a given point
    // leaves the box as wide as its picture, however short the text.
    EXPECT_FLOAT_EQ(background->getContentSize().width, 206) << "the picture's own size";
}

// Layout -----------------------------------------------------------------------

TEST_F(KVLayerTest, CompactLayoutFollowsTheLayerSize) {
    struct Case {
        float width, height;
        int kind;
        bool compact;
    };
    // The rows stand on each limit and one point under it. Kind 15 is compact below 1320 wide or
    // below 990 high, kind -1 below 1800 or below 1024; falling short in one direction is enough.
    // Kind 7 is not compact at either extreme.
    const Case cases[] = {
        {1320, 989, 15, true},  {1320, 990, 15, false}, {1319, 990, 15, true}, {1800, 1024, -1, false},
        {1799, 1024, -1, true}, {1800, 1023, -1, true}, {100, 100, 7, false},  {3000, 3000, 7, false},
    };
    TestScreen* screen = openScreen();
    for (const Case& c : cases) {
        // Only the layer is resized while the window stays as it was, so the answer has to come
        // from the layer's own size.
        screen->setContentSize(CCSize(c.width, c.height));
        EXPECT_EQ(screen->isCompactLayout(c.kind), c.compact) << c.width << "x" << c.height << " kind " << c.kind;
    }
}

// Floating navigation ----------------------------------------------------------

class KVLayerNavTest : public KVLayerTest {
protected:
    // The buttons in the order they were added. In the four-button bar index 0 is status, 1 the
    // map, 2 orbit and 3 back, and the tests below rely on these places. The bar must have been
    // added first.
    std::vector<CCMenuItemSprite*> navItems(TestScreen* screen) {
        return childrenOf<CCMenuItemSprite>(screen->getChildByTag(kKVNavMenuTag));
    }
};

TEST_F(KVLayerNavTest, AWideScreenGetsFourButtonsAndANarrowOneTwo) {
    struct Case {
        float width, height;
        size_t buttons;
        int navIndex;  // which button becomes the nav button
    };
    // The first two rows differ by one point of width, on either side of the limit for four
    // buttons. The nav button is the third of four but the first of two.
    const Case cases[] = {{1800, 1024, 4, 2}, {1799, 1024, 2, 0}, {2048, 1536, 4, 2}};
    for (const Case& c : cases) {
        TestScreen* screen = openScreen(c.width, c.height);
        std::map<int, std::string> hotkeys = {{6011, "S"}};
        screen->addNav(hotkeys, true, true, true);
        const std::vector<CCMenuItemSprite*> items = navItems(screen);
        ASSERT_EQ(items.size(), c.buttons) << c.width;
        EXPECT_EQ(screen->getNavButton(), items[static_cast<size_t>(c.navIndex)]);
        EXPECT_EQ(screen->getRightMargin(), 250);
        engine::CCNode* background = screen->getChildByTag(kKVNavBackgroundTag);
        ASSERT_NE(background, nullptr);
        EXPECT_FLOAT_EQ(background->getPosition().x, c.width);
        auto* menu = static_cast<CCMenu*>(screen->getChildByTag(kKVNavMenuTag));
        EXPECT_FLOAT_EQ(menu->getPosition().x, c.width - 128);
        EXPECT_FLOAT_EQ(menu->getPosition().y, 42);
        // Lower numbers are offered a touch first, so this value puts the bar ahead of menus with
        // a higher priority number.
        EXPECT_EQ(menu->getTouchPriority(), -2048);
        if (c.buttons == 4) {
            EXPECT_EQ(hotkeys.size(), 2u) << "the map's hotkey is looked up, and added empty";
            // Indexing the map would itself add a missing entry, so the size has to be checked
            // before this line. In the other order the check could not fail.
            EXPECT_EQ(hotkeys[6044], "");
        } else {
            EXPECT_EQ(hotkeys.size(), 1u);
        }
        screen->removeFromParent();
    }
}

TEST_F(KVLayerNavTest, ButtonsFollowTheirSwitches) {
    TestScreen* screen = openScreen(2048, 1536);
    std::map<int, std::string> hotkeys;
    // The map switch is off while back and orbit are on. Orbit needs both its own switch and the
    // map's, so two buttons end up disabled.
    screen->addNav(hotkeys, false, true, true);
    std::vector<CCMenuItemSprite*> items = navItems(screen);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled()) << "map";
    EXPECT_FALSE(items[2]->isEnabled()) << "orbit needs the map too";
    EXPECT_TRUE(items[3]->isEnabled());
    // This acts on the nav button directly and overrides the rule above: the button comes on
    // although the map is still off.
    screen->setNavButtonEnabled(true);
    EXPECT_TRUE(items[2]->isEnabled());
}

TEST_F(KVLayerNavTest, TheBarAnswersAheadOfAnOpenDialogAndIgnoresHovers) {
    TestScreen* screen = openScreen(2048, 1536);
    std::map<int, std::string> hotkeys;
    screen->addNav(hotkeys, true, true, true);
    openDialog(screen, "btn_yes", "btn_no", "");
    std::vector<CCMenuItemSprite*> items = navItems(screen);
    hover(worldCentre(items[3]));
    EXPECT_TRUE(screen->calls.empty());
    // The taps go back, status, orbit, which is not the order of the bar, so the recorded list
    // proves that each button calls its own selector. The map button is left out because
    // TestScreen passes no selector for it.
    tap(worldCentre(items[3]));
    tap(worldCentre(items[0]));
    tap(worldCentre(items[2]));
    EXPECT_EQ(screen->calls, std::vector<std::string>({"back", "status", "orbit"}));
    EXPECT_TRUE(screen->results.empty()) << "the dialog's cancel area never saw the taps";
}

// A dimmed dialog is a modal over everything it darkens: a tap there cancels
// it, even on a bar or a HUD control that answers ahead of a clear dialog.
// A dialog raised off the foot of the window leaves the bar in reach.
TEST_F(KVLayerNavTest, ADimmedDialogTakesTheTapsOfAllItDarkens) {
    struct Case {
        const char* name;
        int z;  // 1001 stands the dialog clear of the bar
        const char* tapped;
        std::vector<std::string> calls;
        std::vector<ResultLayer> results;
    };
    // In this window a content dialog at z 1001 stands 128 points up, and the bar's menu is at y
    // 42, below its foot. At z 50 the dialog starts at 0 and darkens the bar too, so the same tap
    // cancels it.
    const Case cases[] = {
        {"the bar under the dim", 50, "back", {}, {{4, -1}}},
        {"a HUD link under the dim", 50, "link", {}, {{4, -1}}},
        {"the bar below a raised dialog", 1001, "back", {"back"}, {}},
    };
    for (const Case& c : cases) {
        TestScreen* screen = openScreen(2048, 1536);
        std::map<int, std::string> hotkeys;
        screen->addNav(hotkeys, true, true, true);
        // A HUD link answers ahead of the bar, as the map HUD's links do.
        CCMenuItemSprite* link = screen->menuItem("btn_yes", screen, menu_selector(TestScreen::onStatus), -1, true);
        CCMenu* links = CCMenu::create(link, nullptr);
        // Two below the bar's -2048, so this menu is asked even before the bar. If its tap got
        // through the dim, "status" would show up in the calls.
        links->setTouchPriority(-2050);
        links->setPosition(CCPoint(300, 600));
        screen->addChildWithZ(links, 20);
        KVELinearLayer* content = KVELinearLayer::create();
        content->addNode(screen->bodyLabel("Navigate to the quadrant?", kKVDialogMessageTag));
        screen->showDialogWithContent(4, "btn_yes", "", "btn_cancel", content, screen, c.z);
        const std::string tapped = c.tapped;
        tap(worldCentre(tapped == "link" ? link : navItems(screen)[3]));
        EXPECT_EQ(screen->calls, c.calls) << c.name;
        EXPECT_EQ(screen->results, c.results) << c.name;
        screen->removeFromParent();
    }
}

TEST_F(KVLayerNavTest, HidingTheBarHidesTheCreditTrayWhenThereIsOne) {
    TestScreen* screen = openScreen(2048, 1536);
    std::map<int, std::string> hotkeys;
    screen->addNav(hotkeys, true, true, true);
    // No tray exists yet, so this first call also checks that hiding the bar works without one.
    screen->hideFloatingNav();
    EXPECT_FALSE(screen->getChildByTag(kKVNavBackgroundTag)->isVisible());
    EXPECT_FALSE(screen->getChildByTag(kKVNavMenuTag)->isVisible());
    std::vector<engine::CCNode*> tray;
    for (int tag = 27001; tag <= 27004; ++tag) {
        // Plain nodes stand in for the tray. The screen holds them once they are added, which
        // keeps the pointers in the list valid until a node is removed.
        tray.push_back(engine::CCNode::create());
        screen->addChild(tray.back(), 0, tag);
    }
    screen->showFloatingNav();
    EXPECT_TRUE(screen->getChildByTag(kKVNavMenuTag)->isVisible());
    screen->hideFloatingNav();
    for (engine::CCNode* part : tray) {
        EXPECT_FALSE(part->isVisible());
    }
    // Without the tray's menu (27001) the other tray tags are left alone.
    tray[0]->removeFromParent();
    screen->showFloatingNav();
    EXPECT_FALSE(tray[1]->isVisible());
}

// Scene navigation -------------------------------------------------------------

class KVLayerSceneTest : public KVLayerTest {
protected:
    // Three scenes, bottom to top: the map (the fixture's scene), the orbit
    // and a service screen; each holds a screen.
    void SetUp() override {
        // The base set-up comes first, as the map screen goes into the scene it provides and the
        // other two scenes are pushed on top of that.
        KVLayerTest::SetUp();
        map = openScreen();
        orbit = pushScreen();
        service = pushScreen();
        ASSERT_EQ(director->getSceneStackCount(), 3u);
    }

    TestScreen* pushScreen() {
        engine::CCScene* next = engine::CCScene::create();
        TestScreen* screen = TestScreen::create();
        next->addChildKeepZ(screen);
        director->pushScene(next);
        // A pushed scene becomes the running one at the next frame, so one frame has to pass
        // before input is turned on for its screen.
        frame();
        screen->setInputEnabled(true);
        return screen;
    }

    // Gives the first child of the running scene, or null for an empty scene. It returns a plain
    // node because the main menu used here is not a TestScreen. During a fade the running scene is
    // the transition, so the tests let the fade finish before they ask.
    static engine::CCNode* runningScreen() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        return running->getChildrenCount() > 0 ? static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0))
                                               : nullptr;
    }

    // Not owned here: each screen lives as long as its scene. After a pop the pointer to the
    // popped screen must not be used.
    TestScreen* map = nullptr;
    TestScreen* orbit = nullptr;
    TestScreen* service = nullptr;
};

TEST_F(KVLayerSceneTest, BackFadesToTheScreenBelowWithInputOffMeanwhile) {
    service->navigateBackWithTap(nullptr);
    // Input goes off and the stack shrinks within the call itself, before any frame. The fade
    // becomes the running scene only at the frame below.
    EXPECT_FALSE(touchesDispatched());
    EXPECT_EQ(director->getSceneStackCount(), 2u);
    frame();
    EXPECT_NE(dynamic_cast<engine::CCTransitionFade*>(director->getRunningScene()), nullptr);
    // Longer than the fade, so that the screen below is running and input is back on.
    advance(0.5f);
    EXPECT_EQ(runningScreen(), orbit);
    EXPECT_TRUE(touchesDispatched());
}

TEST_F(KVLayerSceneTest, ImmediateBackPopsWithoutAFade) {
    service->navigateBack(true);
    frame();
    // A single frame is enough to reach the orbit screen, which leaves no room for a transition in
    // between.
    EXPECT_EQ(runningScreen(), orbit);
    EXPECT_EQ(director->getSceneStackCount(), 2u);
}

TEST_F(KVLayerSceneTest, MapAndOrbitButtonsPopToTheirLevels) {
    service->returnToOrbitScene(nullptr);
    frame();
    EXPECT_EQ(runningScreen(), orbit);
    EXPECT_EQ(director->getSceneStackCount(), 2u);
    // Called on the orbit screen because the service screen went away with its scene. The two
    // calls take the stack from three scenes to two, then to one.
    orbit->returnToRootScene(nullptr);
    frame();
    EXPECT_EQ(runningScreen(), map);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

engine::CCNode* makeTaggedMenu() {
    engine::CCLayer* menu = engine::CCLayer::create();
    // The tag is only a mark by which the tests recognise that the scene shown was filled by this
    // function.
    menu->setTag(424242);
    return menu;
}

TEST_F(KVLayerSceneTest, TheMainMenuComesFromTheAppsHook) {
    // The hook is static and so outlives the fixture. The old value is kept here to be put back in
    // the last line.
    KVLayer::MainMenuFactory previous = KVLayer::getMainMenuFactory();
    KVLayer::setMainMenuFactory(&makeTaggedMenu);
    service->goToMainMenuWithTap(nullptr);
    EXPECT_FALSE(touchesDispatched());
    advance(0.5f);
    engine::CCNode* shown = runningScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTag(), 424242);
    EXPECT_EQ(director->getSceneStackCount(), 3u) << "the running scene was replaced";
    KVLayer::setMainMenuFactory(previous);
}

TEST_F(KVLayerSceneTest, WithoutAHookTheMainMenuSceneIsEmpty) {
    KVLayer::MainMenuFactory previous = KVLayer::getMainMenuFactory();
    // A null hook is allowed: the switch to the main menu still happens, but the new scene gets no
    // child.
    KVLayer::setMainMenuFactory(nullptr);
    service->goToMainMenu();
    advance(0.5f);
    EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
    KVLayer::setMainMenuFactory(previous);
}

TEST_F(KVLayerSceneTest, TheMainMenuBackButtonSitsAtTheTopRight) {
    KVLayer::MainMenuFactory previous = KVLayer::getMainMenuFactory();
    KVLayer::setMainMenuFactory(&makeTaggedMenu);
    service->addMainMenuBackButton();
    // The service screen is otherwise bare, so the first menu item found in it is the button just
    // added.
    CCMenuItemSprite* button = findDescendant<CCMenuItemSprite>(service);
    ASSERT_NE(button, nullptr);
    // The item's parent is the menu that carries the position, measured from the top right corner:
    // 1024 - 120 = 904 and 768 - 36 = 732.
    EXPECT_FLOAT_EQ(button->getParent()->getPosition().x, 1024 - 120);
    EXPECT_FLOAT_EQ(button->getParent()->getPosition().y, 768 - 36);
    hover(worldCentre(button));
    // Gives a scene change wrongly started by the hover time to finish, so that it would show in
    // the next check.
    advance(0.5f);
    EXPECT_EQ(runningScreen(), service) << "a hover is not a tap";
    tap(worldCentre(button));
    advance(0.5f);
    EXPECT_EQ(runningScreen()->getTag(), 424242);
    KVLayer::setMainMenuFactory(previous);
}

TEST_F(KVLayerSceneTest, AFadingPopPutsTheFadeInTheTopSlot) {
    popSceneWithFade(director, 0.25f);
    // Three scenes less the popped one make two: the fade takes the place of the orbit scene in
    // the stack and is not put on top of it. It waits as the next scene until a frame runs, and
    // hands over to the orbit scene at the end.
    EXPECT_EQ(director->getSceneStackCount(), 2u);
    EXPECT_NE(dynamic_cast<engine::CCTransitionFade*>(director->getNextScene()), nullptr);
    advance(0.5f);
    EXPECT_EQ(runningScreen(), orbit);
}

TEST_F(KVLayerTest, AFadingPopOfTheLastSceneEndsTheDirector) {
    // This test uses the plain fixture, whose stack holds one scene, so there is nothing below to
    // fade to.
    ASSERT_EQ(director->getSceneStackCount(), 1u);
    popSceneWithFade(director, 0.17f);
    EXPECT_EQ(director->getSceneStackCount(), 0u);
    EXPECT_EQ(director->getNextScene(), nullptr) << "no transition is made";
}

// Frame animations -------------------------------------------------------------

TEST_F(KVLayerTest, AFrameAnimationWaitsFadesPlaysAndRemovesItself) {
    ASSERT_TRUE(hasFrame("frame_hyperwarp_0028.png"));
    TestScreen* screen = openScreen();
    engine::CCSprite* sprite = screen->makeFrameAnimation("frame_hyperwarp_00", 28, 31, 1, 0.1f, 0.2f, 0.1f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    // The first frame is already set before the sprite is added or any time has passed.
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->spriteFrameByName("frame_hyperwarp_0028.png")));
    // The sequence runs only once the sprite is on a running screen, so the times below count from
    // here.
    screen->addChildWithZ(sprite, 5);
    advance(0.15f);
    EXPECT_EQ(sprite->getOpacity(), 0) << "still waiting";
    advance(0.2f);
    // 0.35 seconds in, 0.15 after the wait of 0.2 has ended, the sprite is opaque and shows its
    // second frame.
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->spriteFrameByName("frame_hyperwarp_0029.png")));
    advance(0.5f);
    // The sprite has taken itself off the screen by now, so the test counts the screen's children
    // and leaves the old pointer alone.
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

TEST_F(KVLayerTest, AFrameAnimationOfOneFrameHasNothingToPlay) {
    TestScreen* screen = openScreen();
    // First and last number are the same and the wait is 0, so the one picture is still up after
    // 0.1 seconds. The sprite must remove itself all the same, here within 0.4 seconds.
    engine::CCSprite* sprite = screen->makeFrameAnimation("frame_hyperwarp_00", 30, 30, 2, 0.1f, 0.0f, 0.1f);
    screen->addChildWithZ(sprite, 5);
    advance(0.1f);
    EXPECT_TRUE(sprite->isFrameDisplayed(
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("frame_hyperwarp_0030.png")));
    advance(0.3f);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace uitest
