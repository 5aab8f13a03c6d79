/*
 * Drives a menu with simulated touches and checks which item it selects, when it activates one and
 * when it shows a hover popup. An ordinary press selects the item under it and starts a hold
 * timer. A release before the popup shows activates the item, while a release after it just hides
 * the popup. A hover touch shows the popup at once and selects nothing. Time passes through
 * frames(), so the timer tests depend on frame counts, and the layout tests at the end need no
 * running scene.
 */
#include "engine/CCMenu.h"

#include <gtest/gtest.h>

#include "TouchWidgetTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"

namespace enginetest {
namespace {

using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCMenuState;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

CCNode* box(float w, float h) {
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(w, h));
    return node;
}

// Two 100 x 40 buttons: A spans GL x 90..190, y 200..240 (upper left of the
// window), B spans x 290..390, y 80..120 (lower right). A carries a hover.
class CCMenuTest : public TouchWidgetTest {
public:
    void SetUp() override {
        // The base comes first, since the menu and the popup are attached to its screen below.
        TouchWidgetTest::SetUp();
        a = CCMenuItemSprite::create(box(100, 40), nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
        b = CCMenuItemSprite::create(box(100, 40), nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
        // Item positions count from the menu's origin at (240, 160), so A's centre is at (140,
        // 220) and B's at (340, 100).
        a->setPosition(CCPoint(-100, 60));
        b->setPosition(CCPoint(100, -60));
        // The null ends the variable argument list, and leaving it out would make create read past
        // the arguments.
        menu = CCMenu::create(a, b, nullptr);
        screen->addChild(menu, 0, 0);
        hover = CCNode::create();
        // The popup hangs under the screen and not under the item, so its position is checked in
        // window coordinates.
        a->attachHover(hover, screen);
    }

    // Long enough for the hold timer, whose first frame only starts it.
    void hold() { frames(30); }

    using TouchWidgetTest::screen;
    // These members are public because the case table of a later test reaches them through a
    // CCMenuTest reference, which protected access would not allow from a derived test class.
    TapListener listener;
    CCMenu* menu = nullptr;
    CCMenuItemSprite* a = nullptr;
    CCMenuItemSprite* b = nullptr;
    CCNode* hover = nullptr;
};

TEST_F(CCMenuTest, MenuFillsTheWindowWithItsOriginAtTheCentre) {
    EXPECT_EQ(menu->getTouchPriority(), engine::kCCMenuTouchPriority);
    EXPECT_TRUE(menu->getPosition().equals(CCPoint(240, 160)));
    EXPECT_TRUE(menu->getContentSize().equals(CCSize(480, 320)));
    EXPECT_EQ(a->getZOrder(), 0);
    // Items get rising z orders in the order of the arguments.
    EXPECT_EQ(b->getZOrder(), 1);
    EXPECT_TRUE(menu->isClaimingHoverTouches());
}

TEST_F(CCMenuTest, TapActivatesTheItemOnRelease) {
    begin(150, 220);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(menu->getState(), CCMenuState::TrackingTouch);
    // Pressing selects the item, but the target is not called before the finger lifts.
    EXPECT_TRUE(listener.taps.empty());
    end(150, 220);
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], a);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
}

TEST_F(CCMenuTest, HoldShowsTheHoverTowardTheCentreAndTheReleaseOnlyHidesIt) {
    begin(150, 220);
    EXPECT_FALSE(hover->isVisible());
    // The popup is placed at the press, while still hidden, so it is already at the finger when
    // the timer shows it.
    EXPECT_TRUE(hover->getPosition().fuzzyEquals(CCPoint(150, 220), 0.5f))
        << hover->getPositionX() << " " << hover->getPositionY();
    // Left half, upper half: the popup opens to the right and downwards.
    EXPECT_TRUE(hover->getAnchorPoint().equals(CCPoint(0, 1)));
    // Fifteen frames are short of the delay. The 30 that follow take the hold past it, and pending
    // then gives way to shown.
    frames(15);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_TRUE(menu->isHoverPending());
    hold();
    EXPECT_TRUE(hover->isVisible());
    EXPECT_TRUE(menu->isHoverShown());
    EXPECT_FALSE(menu->isHoverPending());

    end(150, 220);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
    // The hold has used up the touch, so its release must not count as a tap as well.
    EXPECT_TRUE(listener.taps.empty());
}

TEST_F(CCMenuTest, HoverAnchorFollowsTheQuadrantOfTheTouch) {
    struct Case {
        CCPoint itemPosition;  // in the menu, whose origin is the window centre
        CCPoint touch;         // GL
        CCPoint anchor;
    };
    // The anchor picks the popup's corner that sits at the finger, so that it opens toward the
    // centre. A touch at (330, 220) is right and above, so anchor (1, 1) makes the popup extend
    // left and down.
    const Case cases[] = {
        {CCPoint(-100, 60), CCPoint(150, 220), CCPoint(0, 1)},
        {CCPoint(100, 60), CCPoint(330, 220), CCPoint(1, 1)},
        {CCPoint(100, -60), CCPoint(330, 100), CCPoint(1, 0)},
        {CCPoint(-100, -60), CCPoint(150, 100), CCPoint(0, 0)},
    };
    for (const Case& c : cases) {
        // The item is moved under each touch. In the third case it covers the other button
        // exactly, and the check holds only if the menu picks this one, the child with the lower z
        // order.
        a->setPosition(c.itemPosition);
        begin(c.touch.x, c.touch.y);
        EXPECT_TRUE(hover->getAnchorPoint().equals(c.anchor)) << c.touch.x << ", " << c.touch.y;
        EXPECT_TRUE(hover->getPosition().fuzzyEquals(c.touch, 0.5f));
        // Ending the touch returns the menu to waiting. Without it the next press would be ignored
        // as a second finger.
        end(c.touch.x, c.touch.y);
    }
}

TEST_F(CCMenuTest, ReleaseBeforeTheDelayStopsTheTimerAndActivates) {
    begin(150, 220);
    frames(5);
    end(150, 220);
    EXPECT_EQ(listener.taps.size(), 1u);
    EXPECT_FALSE(menu->isHoverPending());
    // Waiting past the delay after the release shows that the timer was stopped and does not open
    // a popup late.
    hold();
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
}

TEST_F(CCMenuTest, HoldOnAnItemWithoutHoverShowsNothingAndActivates) {
    begin(340, 100);
    hold();
    EXPECT_FALSE(menu->isHoverShown());
    EXPECT_TRUE(menu->isHoverPending());  // stays set until the touch ends
    end(340, 100);
    // No popup was shown, so however long the press lasted, the release still counts as a tap.
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], b);
    EXPECT_FALSE(menu->isHoverPending());
}

TEST_F(CCMenuTest, CancelledTouchStopsTheHoverTimer) {
    begin(150, 220);
    frames(5);
    // A cancel clears the selection and the timer as a release does, but never calls the target.
    cancel(150, 220);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
    EXPECT_FALSE(menu->isHoverPending());
    hold();
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
    EXPECT_TRUE(listener.taps.empty());

    // The next tap is an ordinary one.
    begin(150, 220);
    end(150, 220);
    EXPECT_EQ(listener.taps.size(), 1u);
}

TEST_F(CCMenuTest, FirstMoveAfterAHoverHidesItAndKeepsTheSelection) {
    begin(150, 220);
    hold();
    ASSERT_TRUE(hover->isVisible());
    // This move already lies on the other button, but it is spent on hiding the popup and the
    // selection stays where it was.
    move(340, 100);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    // One unit further is enough, because with the popup gone moves select the item under the
    // finger again.
    move(341, 100);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    end(341, 100);
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], b);
}

TEST_F(CCMenuTest, MovingOffEveryItemAndEndingActivatesNothing) {
    begin(150, 220);
    move(20, 20);
    EXPECT_FALSE(a->isSelected());
    // With no item under the finger the selection is empty, so the release finds nothing to
    // activate.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    end(20, 20);
    EXPECT_TRUE(listener.taps.empty());
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
}

TEST_F(CCMenuTest, SecondFingerWhileOneIsTrackedIsIgnored) {
    begin(150, 220, 0);
    begin(340, 100, 1);
    EXPECT_FALSE(b->isSelected());
    // The second finger's release must not end the first one's touch, which still activates its
    // own item afterwards.
    end(340, 100, 1);
    end(150, 220, 0);
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], a);
}

TEST_F(CCMenuTest, NothingIsClaimedWhenTheMenuOrItsItemCannotBeTouched) {
    // The lambdas capture nothing, so they convert to plain function pointers and get the fixture
    // as an argument.
    struct Case {
        const char* what;
        void (*apply)(CCMenuTest&);
        void (*undo)(CCMenuTest&);
    };
    const Case cases[] = {
        {"menu disabled", [](CCMenuTest& t) { t.menu->setEnabled(false); },
         [](CCMenuTest& t) { t.menu->setEnabled(true); }},
        {"menu invisible", [](CCMenuTest& t) { t.menu->setVisible(false); },
         [](CCMenuTest& t) { t.menu->setVisible(true); }},
        {"ancestor invisible", [](CCMenuTest& t) { t.screen->setVisible(false); },
         [](CCMenuTest& t) { t.screen->setVisible(true); }},
        {"item invisible", [](CCMenuTest& t) { t.a->setVisible(false); }, [](CCMenuTest& t) { t.a->setVisible(true); }},
        {"item disabled", [](CCMenuTest& t) { t.a->setEnabled(false); }, [](CCMenuTest& t) { t.a->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.apply(*this);
        begin(150, 220);
        EXPECT_FALSE(a->isSelected()) << c.what;
        EXPECT_EQ(menu->getState(), CCMenuState::Waiting) << c.what;
        end(150, 220);
        EXPECT_TRUE(listener.taps.empty()) << c.what;
        // The state is put back so that each row tests one obstacle alone.
        c.undo(*this);
    }
}

TEST_F(CCMenuTest, RemovingTheSelectedItemDuringItsTouchActivatesNothing) {
    begin(150, 220);
    menu->removeChild(a, true);
    // The menu must drop its pointer along with the child, or the release would reach an item that
    // may already be gone. For the same reason the test does not touch the item after removing it.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    end(150, 220);
    EXPECT_TRUE(listener.taps.empty());
}

TEST_F(CCMenuTest, RemovingAllItemsDuringATouchForgetsTheSelection) {
    begin(150, 220);
    // This clears the children by a different call from removeChild, and it has to forget the
    // selection too.
    menu->removeAllChildren();
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    end(150, 220);
    EXPECT_TRUE(listener.taps.empty());
}

TEST_F(CCMenuTest, LeavingTheSceneDuringATouchUnselectsWithoutActivation) {
    // The extra reference keeps the menu alive once the screen lets go of it, so its state can
    // still be read.
    menu->retain();
    begin(150, 220);
    screen->removeChild(menu, false);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
    EXPECT_FALSE(menu->isHoverPending());
    // The late release reaches a menu that has left the stage, and must find no touch to finish.
    end(150, 220);
    EXPECT_TRUE(listener.taps.empty());
    menu->release();
}

TEST_F(CCMenuTest, HoverTouchShowsAHoverAtOnceAndItsEndHidesIt) {
    begin(150, 220, 0, kHoverTouch);
    EXPECT_TRUE(hover->isVisible());
    EXPECT_TRUE(menu->isHoverShown());
    EXPECT_FALSE(a->isSelected());
    // A resting pointer is not tracked as a press, so the state stays at waiting and its end
    // activates nothing.
    EXPECT_EQ(menu->getState(), CCMenuState::Waiting);
    end(150, 220, 0, kHoverTouch);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
    EXPECT_TRUE(listener.taps.empty());
}

// The item a tap leaves behind does not take over the pointer's popup: the
// pointer passing over another item afterwards shows and takes down that
// item's popup as it does with no tap before (else the popup stands over
// whatever the tap opened).
TEST_F(CCMenuTest, APointerPassingAfterATapOnAnotherItemTakesItsPopupDown) {
    // Both buttons now have popups, so the tapped one could compete for the menu's record of which
    // popup is up.
    b->attachHover(CCNode::create(), screen);
    begin(340, 100);
    end(340, 100);
    ASSERT_EQ(listener.taps.size(), 1u);
    begin(150, 220, 0, kHoverTouch);
    ASSERT_TRUE(hover->isVisible());
    end(150, 220, 0, kHoverTouch);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
}

// A pinned popup opens with its anchor at its place, whether a pointer
// rests on its item or a finger holds it, wherever on the item; one wider
// than its room is shrunk to it.
TEST_F(CCMenuTest, APinnedHoverOpensAtItsPlaceAndFitsItsRoom) {
    struct Case {
        CCPoint touch;
        int kind;
        float room;
        float scale;
    };
    // A room of 0 sets no limit. The popup is 200 wide, so a room of 150 scales it by 150 / 200 =
    // 0.75, while a room of 300 leaves it at 1 and does not enlarge it. That last row follows a
    // shrunk one, so the scale must be worked out afresh at each opening.
    const Case cases[] = {
        {CCPoint(100, 205), kHoverTouch, 0, 1.0f},
        {CCPoint(185, 235), kHoverTouch, 150, 0.75f},
        {CCPoint(120, 210), kPlainTouch, 150, 0.75f},
        {CCPoint(120, 210), kPlainTouch, 300, 1.0f},
    };
    CCNode* wide = box(200, 60);
    // This popup takes the place of the one attached in SetUp.
    a->attachHover(wide, screen);
    for (const Case& c : cases) {
        // The place is given in the coordinates of the item's parent: (-10, 40) from the menu's
        // origin at (240, 160) is (230, 200).
        a->pinHover(CCPoint(1, 1), CCPoint(-10, 40), c.room);
        begin(c.touch.x, c.touch.y, 0, c.kind);
        // A finger has to outlast the hold timer, while a hover touch shows the popup at once.
        if (c.kind == kPlainTouch) hold();
        EXPECT_TRUE(wide->isVisible()) << c.touch.x << ", " << c.touch.y;
        // The item's parent is the menu, whose origin is the window's centre.
        EXPECT_TRUE(wide->getPosition().fuzzyEquals(CCPoint(230, 200), 0.5f))
            << wide->getPositionX() << " " << wide->getPositionY();
        EXPECT_TRUE(wide->getAnchorPoint().equals(CCPoint(1, 1)));
        EXPECT_FLOAT_EQ(wide->getScale(), c.scale) << c.room;
        end(c.touch.x, c.touch.y, 0, c.kind);
        EXPECT_FALSE(wide->isVisible());
    }
}

// A finger put down on another item while the pointer rests on one (the
// layout check presses every button so) leaves the pointer's popup to the
// pointer: it stays, and goes when the pointer moves on.
TEST_F(CCMenuTest, AFingerOnAnotherItemLeavesThePointersPopupToThePointer) {
    b->attachHover(CCNode::create(), screen);
    // The pointer uses touch id 1 and the finger id 0, so the menu sees two separate touches.
    begin(150, 220, 1, kHoverTouch);
    ASSERT_TRUE(hover->isVisible());
    begin(340, 100);
    // Cancelling the finger cleans up its own press and must not take down the popup that the
    // pointer opened.
    cancel(340, 100);
    EXPECT_TRUE(hover->isVisible());
    EXPECT_TRUE(menu->isHoverShown());
    end(150, 220, 1, kHoverTouch);
    EXPECT_FALSE(hover->isVisible()) << "the pointer moved on and left the popup up";
    EXPECT_FALSE(menu->isHoverShown());
}

TEST_F(CCMenuTest, AlternateTouchesAreIgnoredUntilSwitchedOn) {
    begin(150, 220, 0, kAlternateTouch);
    EXPECT_FALSE(a->isSelected());
    end(150, 220, 0, kAlternateTouch);
    // The switch works on a menu already on the stage, and from then on an alternate touch selects
    // and activates like an ordinary one.
    menu->setAlternateTouchEnabled(true);
    begin(150, 220, 0, kAlternateTouch);
    EXPECT_TRUE(a->isSelected());
    end(150, 220, 0, kAlternateTouch);
    EXPECT_EQ(listener.taps.size(), 1u);
}

TEST_F(CCMenuTest, ReturningToTheSceneHidesAShownHover) {
    begin(150, 220);
    hold();
    ASSERT_TRUE(hover->isVisible());
    cancel(150, 220);
    // The screen is held across the removal, because the scene may own the last reference to it.
    screen->retain();
    scene->removeChild(screen, false);
    scene->addChild(screen, 0, 0);
    screen->release();
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(menu->isHoverShown());
}

// A popup held up stays only while its item is in sight: when a screen laid
// over the menu hides the item, the menu or a layer they sit in, switches
// the menu off or takes it off the stage, the popup goes within a frame, and
// the finger's release then activates nothing.
struct UnseenCase {
    const char* name;
    // One signature serves all the rows, and each ignores the parameters it does not need.
    void (*hide)(CCNode* layer, CCMenu* menu, CCMenuItemSprite* item);
};

const UnseenCase kUnseenCases[] = {
    {"the item hidden", [](CCNode*, CCMenu*, CCMenuItemSprite* item) { item->setVisible(false); }},
    {"the menu hidden", [](CCNode*, CCMenu* menu, CCMenuItemSprite*) { menu->setVisible(false); }},
    {"the layer under a cover hidden", [](CCNode* layer, CCMenu*, CCMenuItemSprite*) { layer->setVisible(false); }},
    {"the menu switched off", [](CCNode*, CCMenu* menu, CCMenuItemSprite*) { menu->setEnabled(false); }},
    {"the menu taken off the stage",
     [](CCNode* layer, CCMenu* menu, CCMenuItemSprite*) { layer->removeChild(menu, false); }},
    {"the item taken out of the menu",
     [](CCNode*, CCMenu* menu, CCMenuItemSprite* item) { menu->removeChild(item, false); }},
};

TEST_F(CCMenuTest, AHeldPopupGoesWhenItsItemIsNoLongerSeen) {
    for (const UnseenCase& c : kUnseenCases) {
        SCOPED_TRACE(c.name);
        // The menu sits in a layer of the screen, as a screen's buttons do.
        CCNode* layer = CCNode::create();
        // Each row builds its own layer, menu, item and popup, because hiding leaves them changed
        // or detached.
        screen->addChild(layer, 0, 0);
        CCMenuItemSprite* item =
            CCMenuItemSprite::create(box(100, 40), nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
        // This puts the button's centre at (340, 220), clear of both buttons from SetUp, so the
        // touch at (350, 220) can reach no other item.
        item->setPosition(CCPoint(100, 60));
        CCNode* popup = CCNode::create();
        item->attachHover(popup, screen);
        CCMenu* held = CCMenu::create(item, nullptr);
        // Some rows take the menu or the item out of its parent, so both are held until the row is
        // finished.
        held->retain();
        item->retain();
        layer->addChild(held, 0, 0);
        // The listener is shared by all rows, so a tap from one must not count in the next.
        listener.taps.clear();
        begin(350, 220);
        hold();
        ASSERT_TRUE(popup->isVisible());
        c.hide(layer, held, item);
        // The popup is not required to go inside the hiding call itself. The menu has these frames
        // to notice the change.
        frames(2);
        EXPECT_FALSE(popup->isVisible());
        end(350, 220);
        EXPECT_TRUE(listener.taps.empty()) << "the release activates nothing";
        // The popup is a child of the screen, so removing the layer would leave it behind for the
        // next row.
        screen->removeChild(popup, true);
        screen->removeChild(layer, true);
        item->release();
        held->release();
    }
}

// Menus built without a running scene.
class CCMenuLayoutTest : public DirectorTest {};

TEST_F(CCMenuLayoutTest, NullFirstItemGivesAnEmptyMenu) {
    // The null that normally ends the list comes first here, so the list is empty.
    CCMenu* menu = CCMenu::create(nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    menu->alignItemsVertically();  // nothing to do, nothing breaks
}

TEST_F(CCMenuLayoutTest, VerticalAlignmentCentresTheColumnWithTheFirstOnTop) {
    engine::CCArray* items = engine::CCArray::create();
    for (float h : {40.0f, 60.0f, 20.0f}) {
        items->addObject(CCMenuItemSprite::create(box(10, h), nullptr, nullptr, nullptr, nullptr));
    }
    CCMenu* menu = CCMenu::createWithArray(items);
    menu->alignItemsVertically();
    // The heights 40 + 60 + 20 and two gaps of 5 make 130, so the column starts at 65. The centres
    // are 65 - 20 = 45, then 45 - 20 - 5 - 30 = -10, then -10 - 30 - 5 - 10 = -55.
    const float expected[] = {45, -10, -55};
    for (unsigned int i = 0; i < 3; ++i) {
        auto* child = static_cast<CCNode*>(items->objectAtIndex(i));
        EXPECT_FLOAT_EQ(child->getPositionX(), 0);
        EXPECT_FLOAT_EQ(child->getPositionY(), expected[i]);
    }
}

TEST_F(CCMenuLayoutTest, HorizontalAlignmentUsesScaledWidthsAndThePadding) {
    CCMenuItemSprite* left = CCMenuItemSprite::create(box(40, 10), nullptr, nullptr, nullptr, nullptr);
    CCMenuItemSprite* right = CCMenuItemSprite::create(box(20, 10), nullptr, nullptr, nullptr, nullptr);
    // Scaling doubles the width in the layout to 40 but leaves the content size at 20.
    right->setScaleX(2);
    CCMenu* menu = CCMenu::create(left, right, nullptr);
    menu->alignItemsHorizontallyWithPadding(10);
    // Total 40 + 10 + 40 = 90, starting at -45.
    EXPECT_FLOAT_EQ(left->getPositionX(), -25);
    // The left button ends at -5, the gap leads to 5, and half of 40 more gives 25. Unscaled
    // widths would also give 25 here but -15 on the left, so the check on the left button is the
    // one that proves the scaling.
    EXPECT_FLOAT_EQ(right->getPositionX(), 25);
    EXPECT_FLOAT_EQ(right->getPositionY(), 0);
}

}  // namespace
}  // namespace enginetest
