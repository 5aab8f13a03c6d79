// The hover layer: which touches show which hover, where it opens, that taps
// still reach the buttons under it, pointer hovers, and group removal.
#include <gtest/gtest.h>

#include <map>

#include "UiTestSupport.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "rules/path/KVEArray.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace uitest {
namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

// The window size is set before the layer is created because the layer takes its screen size when
// it is initialised. Content sits at depth 0 and the layer at 1000, above it.
class KVXHoverLayerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        setWindowSize(1280, 720);
        content = engine::CCLayer::create();
        show(content, 0);
        layer = KVXHoverLayer::create();
        ASSERT_NE(layer, nullptr);
        show(layer, 1000);
    }

    // A target of the given rectangle on the screen content.
    CCNode* target(float x, float y, float w, float h, CCNode* parent = nullptr) {
        // A plain CCNode is anchored at its lower left corner, so the target covers x to x + w and
        // y to y + h in its parent.
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(w, h));
        node->setPosition(CCPoint(x, y));
        (parent != nullptr ? parent : content)->addChildWithZ(node, 0);
        return node;
    }
    KVHover* hoverFor(CCNode* t, int group = 0) {
        KVHover* h = KVHover::create("Title", "Text", "", group, "");
        layer->addHover(t, h);
        return h;
    }

    engine::CCLayer* content = nullptr;
    KVXHoverLayer* layer = nullptr;
};

TEST_F(KVXHoverLayerTest, InitTakesTheWindowAndRegistersBelowTheMenus) {
    EXPECT_EQ(layer->getScreenWidth(), 1280);
    EXPECT_EQ(layer->getScreenHeight(), 720);
    // This is one less than the -128 that cocos2d gives menus by default.
    EXPECT_EQ(layer->getTouchPriority(), -129);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->acceptsPlainTouches());
    EXPECT_EQ(layer->getHovers()->count(), 0u);
    EXPECT_EQ(layer->getTargets()->count(), 0u);

    CCNode* t = target(0, 0, 10, 10);
    KVHover* h = KVHover::create("a", "b", "", 0, "");
    // Registering hands back the target, makes the hover a child of the layer and stores the two
    // at the same index of two parallel arrays. The layer does not become the parent of the
    // target.
    EXPECT_EQ(layer->addHover(t, h), t);
    EXPECT_EQ(h->getParent(), layer);
    EXPECT_EQ(layer->getTargets()->objectAtIndex(0), t);
    EXPECT_EQ(layer->getHovers()->objectAtIndex(0), h);
}

TEST_F(KVXHoverLayerTest, HoverOpensAwayFromTheNearestEdges) {
    // The target fills the window, so every touch below hits it and only the touch point decides
    // where the hover opens.
    KVHover* h = hoverFor(target(0, 0, 1280, 720));
    struct Case {
        CCPoint touch;
        CCPoint anchor;
        CCPoint position;
    };
    // Height 720: the middle band runs from 237.6 to 475.2.
    const Case cases[] = {
        {CCPoint(100, 200), CCPoint(0, 0), CCPoint(106, 206)},
        {CCPoint(100, 237), CCPoint(0, 0), CCPoint(106, 243)},
        {CCPoint(100, 238), CCPoint(0, 0.5f), CCPoint(106, 238)},
        {CCPoint(100, 300), CCPoint(0, 0.5f), CCPoint(106, 300)},
        {CCPoint(640, 475), CCPoint(0, 0.5f), CCPoint(646, 475)},
        {CCPoint(641, 476), CCPoint(1, 1), CCPoint(635, 470)},
        {CCPoint(1000, 500), CCPoint(1, 1), CCPoint(994, 494)},
        {CCPoint(1000, 100), CCPoint(1, 0), CCPoint(994, 106)},
    };
    // Up to x = 640 the hover opens to the right, beyond it to the left, with its anchored corner
    // 6 away from the touch. In the middle band only x is shifted. For (641, 476) both limits are
    // just passed, so the anchor is (1, 1) and the position (635, 470).
    for (const Case& c : cases) {
        touchBegin(c.touch.x, c.touch.y);
        EXPECT_TRUE(h->isVisible()) << c.touch.x << ", " << c.touch.y;
        EXPECT_TRUE(h->getAnchorPoint().equals(c.anchor)) << c.touch.x << ", " << c.touch.y;
        EXPECT_TRUE(h->getPosition().fuzzyEquals(c.position, 0.01f)) << c.touch.x << ", " << c.touch.y;
        EXPECT_TRUE(layer->isShowing());
        EXPECT_EQ(layer->getShownHover(), h);
        touchEnd(c.touch.x, c.touch.y);
        EXPECT_FALSE(h->isVisible());
        EXPECT_FALSE(layer->isShowing());
    }
}

TEST_F(KVXHoverLayerTest, TapOnAButtonUnderATargetStillReachesTheButton) {
    TapListener listener;
    CCNode* image = CCNode::create();
    image->setContentSize(CCSize(100, 40));
    auto* item =
        engine::CCMenuItemSprite::create(image, nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    menu->setPosition(CCPoint(300, 300));
    content->addChildWithZ(menu, 0);
    // The layer sits over the content, as screens add it: it enters later.
    layer->retain();
    // The retain above keeps the layer alive while it has no parent. Adding it again makes it
    // enter the scene after the menu, and the extra reference is then given back.
    layer->removeFromParent();
    show(layer, 1000);
    layer->release();
    // The menu item itself is the hover's target, so one touch has to serve both the popup and the
    // button.
    KVHover* h = hoverFor(item);

    touchBegin(300, 300);
    EXPECT_TRUE(h->isVisible());
    touchEnd(300, 300);
    EXPECT_FALSE(h->isVisible());
    // Exactly one tap shows that the layer neither swallowed the touch nor caused a second one.
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], item);
}

TEST_F(KVXHoverLayerTest, PointerHoverStaysWhileOverItsTargetAndMovesOnWithThePointer) {
    KVHover* a = hoverFor(target(100, 100, 100, 100));
    KVHover* b = hoverFor(target(400, 100, 100, 100));

    hover(150, 150);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(layer->isShowing());
    hover(160, 150);
    EXPECT_TRUE(a->isVisible());
    // The popup follows the pointer within the same target: (160, 150) is in the lower left part
    // of the window, so it opens 6 to the right and 6 up, at (166, 156).
    EXPECT_TRUE(a->getPosition().fuzzyEquals(CCPoint(166, 156), 0.01f));

    // The pointer goes straight from one target to the other, so a single event has to hide the
    // first popup and show the second.
    hover(450, 150);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(layer->getShownHover(), b);

    hover(700, 600);
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(layer->isShowing());
    EXPECT_EQ(layer->getShownHover(), nullptr);
}

// A menu built after the layer claims the pointer over its buttons; the
// popup of the target the pointer left must still go.
TEST_F(KVXHoverLayerTest, PointerMovingOntoALaterMenuTakesThePopupDown) {
    KVHover* a = hoverFor(target(100, 100, 100, 100));
    hover(150, 150);
    ASSERT_TRUE(a->isVisible());
    CCNode* image = CCNode::create();
    image->setContentSize(CCSize(100, 40));
    TapListener listener;
    auto* item =
        engine::CCMenuItemSprite::create(image, nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    menu->setPosition(CCPoint(600, 300));
    // The layer is left in place here, unlike in the tap test, so this menu enters the scene after
    // it.
    content->addChildWithZ(menu, 0);
    hover(600, 300);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(layer->isShowing());
}

// A finger resting on a target shows its popup; sliding off takes it down.
TEST_F(KVXHoverLayerTest, FingerSlidingOffItsTargetTakesThePopupDown) {
    KVHover* a = hoverFor(target(100, 100, 100, 100));
    touchBegin(150, 150);
    ASSERT_TRUE(a->isVisible());
    touchMove(170, 150);
    EXPECT_TRUE(a->isVisible());
    // The finger is still down, so the popup has to go on the move itself and not wait for the
    // touch to end.
    touchMove(400, 400);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(layer->isShowing());
    touchEnd(400, 400);
}

TEST_F(KVXHoverLayerTest, OnlyTheTargetsOwnVisibilityCounts) {
    CCNode* hidden = target(100, 100, 100, 100);
    KVHover* a = hoverFor(hidden);
    hidden->setVisible(false);
    CCNode* panel = target(0, 0, 0, 0);
    // Hiding the panel leaves the target's own visible flag set. The layer looks only at that
    // flag, so the hover still opens at (450, 150).
    panel->setVisible(false);
    KVHover* b = hoverFor(target(400, 100, 100, 100, panel));
    KVHover* orphan = KVHover::create("x", "y", "", 0, "");
    CCNode* parentless = CCNode::create();
    // This target is large enough to cover the window, so only its lack of a parent keeps its
    // hover from answering the touch at (150, 150), where the other target is hidden.
    parentless->setContentSize(CCSize(2000, 2000));
    layer->addHover(parentless, orphan);

    touchBegin(150, 150);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(orphan->isVisible());
    EXPECT_FALSE(layer->isShowing());
    touchEnd(150, 150);

    touchBegin(450, 150);
    EXPECT_TRUE(b->isVisible());
    touchEnd(450, 150);
    EXPECT_FALSE(b->isVisible());
}

TEST_F(KVXHoverLayerTest, FirstRegisteredTargetWinsWhereTargetsOverlap) {
    KVHover* first = hoverFor(target(100, 100, 200, 200));
    KVHover* second = hoverFor(target(150, 150, 50, 50));
    // The point lies in both rectangles, 100 to 300 and 150 to 200. Registration order decides,
    // not the smaller size or the later place in the tree.
    touchBegin(170, 170);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    touchEnd(170, 170);
}

// A click under a resting pointer (a tab tapped) takes its popup down, and
// the pointer moving again over a target brings one back.
TEST_F(KVXHoverLayerTest, AClickTakesThePointersPopupDown) {
    KVHover* h = hoverFor(target(100, 100, 100, 100));
    // With plain touches accepted, the click would show the popup itself. Switching them off
    // leaves only its effect on the pointer's popup.
    layer->setAcceptsPlainTouches(false);
    hover(150, 150);
    ASSERT_TRUE(h->isVisible());
    touchBegin(150, 150);
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(layer->isShowing());
    touchEnd(150, 150);
    hover(152, 150);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(KVXHoverLayerTest, WithoutPlainTouchesOnlyPointerHoversShow) {
    KVHover* h = hoverFor(target(100, 100, 100, 100));
    // The switch governs finger touches only; the pointer hover at the same point still works.
    layer->setAcceptsPlainTouches(false);
    touchBegin(150, 150);
    EXPECT_FALSE(h->isVisible());
    touchEnd(150, 150);
    hover(150, 150);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(KVXHoverLayerTest, HiddenOrLeavingLayerShowsNothing) {
    KVHover* h = hoverFor(target(100, 100, 100, 100));
    layer->setVisible(false);
    touchBegin(150, 150);
    EXPECT_FALSE(h->isVisible());
    touchEnd(150, 150);
    layer->setVisible(true);

    // A screen fading out takes a pointer's popup with it for good.
    hover(150, 150);
    ASSERT_TRUE(h->isVisible());
    // The transition callbacks are called directly, as a scene change would do. Leaving hides the
    // layer and its popup, while entering brings back the layer alone, so an old popup does not
    // reappear without a new hover.
    layer->onExitTransitionDidStart();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(h->isVisible());
    layer->onEnterTransitionDidFinish();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(h->isVisible());
}

TEST_F(KVXHoverLayerTest, CoveredTargetsShowNothingAndTheOldPopupStaysDown) {
    KVHover* h = hoverFor(target(100, 100, 100, 100));
    hover(150, 150);
    ASSERT_TRUE(h->isVisible());
    // A picker opens over the screen while the pointer rests on the button.
    layer->setCovered(true);
    EXPECT_FALSE(h->isVisible());
    // While covered, the layer has to ignore new hovers as well as drop the popup that was
    // showing.
    hover(150, 150);
    EXPECT_FALSE(h->isVisible());
    layer->setCovered(false);
    EXPECT_FALSE(h->isVisible());
    // Uncovering restores nothing by itself. A fresh hover event brings the popup back, even at
    // the same point as before.
    hover(150, 150);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(KVXHoverLayerTest, CancelledTouchAndASecondTargetTakeTheOldHoverDown) {
    KVHover* a = hoverFor(target(100, 100, 100, 100));
    KVHover* b = hoverFor(target(400, 100, 100, 100));
    touchBegin(150, 150);
    ASSERT_TRUE(a->isVisible());
    // A cancelled touch gets no end event, so the cancel has to clear the popup and the showing
    // state itself.
    touchCancel(150, 150);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(layer->isShowing());

    touchBegin(150, 150, 0);
    // The last argument tells two fingers apart. Only one popup shows at a time, so the second
    // finger's target replaces the first, and lifting the first finger afterwards has nothing left
    // to hide.
    touchBegin(450, 150, 1);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    touchEnd(450, 150, 1);
    EXPECT_FALSE(b->isVisible());
    touchEnd(150, 150, 0);
}

TEST_F(KVXHoverLayerTest, RemovingAGroupDropsItsHoversAndTargetsOnly) {
    // The pairs are remembered by hover, so after the removal each index can be checked to still
    // hold a hover and its own target.
    std::map<CCNode*, CCNode*> targetOf;
    KVHover* groups[3][2];
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 2; ++k) {
            // Group g and row k set the place: group 1, row 0 covers 300 to 400 by 100 to 200, so
            // (350, 150) hits it, and (550, 350) hits group 2, row 1.
            CCNode* t = target(100 + 200 * g, 100 + 200 * k, 100, 100);
            groups[g][k] = hoverFor(t, g);
            targetOf[groups[g][k]] = t;
        }
    }
    // A plain node has no group id, so removing a group has to pass over it without treating it as
    // a KVHover.
    CCNode* plain = CCNode::create();  // a node that is not a KVHover
    CCNode* plainTarget = target(900, 100, 100, 100);
    layer->addHover(plainTarget, plain);
    targetOf[plain] = plainTarget;
    // A menu item's popup kept on the layer, not registered with it: the
    // item still points at it.
    KVHover* itemPopup = KVHover::create("Item", "Text", "", 1, "");
    layer->addChildWithZ(itemPopup, 0);

    KVHover* removed = groups[1][0];
    // The removal drops the layer's references to this hover, and the checks below still read it,
    // so the test holds one of its own.
    removed->retain();
    touchBegin(350, 150);
    ASSERT_TRUE(removed->isVisible());

    // The group is removed while one of its hovers is showing under a finger. The layer must also
    // forget the shown hover, or the touch end that follows would work on a removed node.
    layer->removeHoverGroup(1);
    EXPECT_FALSE(removed->isVisible());
    EXPECT_FALSE(layer->isShowing());
    EXPECT_EQ(layer->getShownHover(), nullptr);
    EXPECT_EQ(removed->getParent(), nullptr);
    touchEnd(350, 150);

    KVEArray* hovers = layer->getHovers();
    KVEArray* targets = layer->getTargets();
    // Seven pairs were registered, six in three groups and the plain one, and group 1 takes two
    // away.
    ASSERT_EQ(hovers->count(), 5u);
    ASSERT_EQ(targets->count(), 5u);
    for (unsigned int i = 0; i < hovers->count(); ++i) {
        auto* h = static_cast<CCNode*>(hovers->objectAtIndex(i));
        EXPECT_EQ(targetOf[h], targets->objectAtIndex(i)) << i;
        EXPECT_EQ(h->getParent(), layer) << i;
        auto* kv = dynamic_cast<KVHover*>(h);
        EXPECT_TRUE(kv == nullptr || kv->getGroupId() != 1) << i;
    }
    // The children are the five hovers left and the item popup. That popup has group id 1 too, but
    // it stays because removal works through the registered hovers.
    EXPECT_EQ(layer->getChildrenCount(), 6u);
    EXPECT_EQ(itemPopup->getParent(), layer);
    // The others keep the order they were registered in: where targets
    // overlap, the one registered first still answers first.
    const CCNode* kept[] = {groups[0][0], groups[0][1], groups[2][0], groups[2][1], plain};
    for (unsigned int i = 0; i < 5; ++i) EXPECT_EQ(hovers->objectAtIndex(i), kept[i]) << i;

    // The removed hover's target is still on the content at this point, but with its registration
    // gone it shows nothing.
    touchBegin(350, 150);
    EXPECT_FALSE(removed->isVisible());
    EXPECT_FALSE(layer->isShowing());
    touchEnd(350, 150);
    touchBegin(550, 350);
    EXPECT_TRUE(groups[2][1]->isVisible());
    touchEnd(550, 350);
    removed->release();
}

TEST_F(KVXHoverLayerTest, TallSizedHoverNodeIsFittedUnderTheTop) {
    CCNode* tall = CCNode::create();
    tall->setContentSize(CCSize(100, 800));
    layer->addHover(target(100, 50, 100, 100), tall);
    touchBegin(150, 100);
    EXPECT_TRUE(tall->isVisible());
    // Opened as usual at 106, a node 800 high would run past the top of the 720 window. It is
    // placed at 10 and scaled to 700 / 800 = 0.875, so its top comes to 710.
    EXPECT_FLOAT_EQ(tall->getPositionY(), 10);
    EXPECT_FLOAT_EQ(tall->getScale(), 700.0f / 800.0f);
    // The content size is zero after the fitting, so the node's height can't be read from it any
    // more.
    EXPECT_TRUE(tall->getContentSize().equals(CCSize(0, 0)));
    touchEnd(150, 100);
}

// A popup never outlives what it explains: a panel removed, or a target
// hidden, under a resting pointer or finger takes its popup down at the
// next frame, with no touch needed.
TEST_F(KVXHoverLayerTest, PopupGoesWhenItsTargetLeavesTheStageOrIsHidden) {
    // The four rows pair each way of opening a popup, pointer or finger, with each way of losing
    // the target.
    const struct {
        const char* what;
        bool pointer;
        bool removePanel;
    } cases[] = {
        {"pointer, panel removed", true, true},
        {"pointer, target hidden", true, false},
        {"finger, panel removed", false, true},
        {"finger, target hidden", false, false},
    };
    for (const auto& c : cases) {
        CCNode* panel = CCNode::create();
        content->addChildWithZ(panel, 0);
        CCNode* t = target(100, 100, 100, 100, panel);
        KVHover* h = hoverFor(t, 7);
        if (c.pointer) {
            hover(150, 150);
        } else {
            touchBegin(150, 150);
        }
        ASSERT_TRUE(h->isVisible()) << c.what;
        // A frame with nothing changed comes first, to show that the check made on each frame
        // leaves a valid popup alone.
        frame();
        EXPECT_TRUE(h->isVisible()) << c.what << ": still there, still shown";
        if (c.removePanel) {
            // Only the panel above the target is removed, not the target itself, so the layer has
            // to notice that the target is no longer on the stage.
            panel->removeFromParentAndCleanup(true);
        } else {
            t->setVisible(false);
        }
        frame();
        EXPECT_FALSE(h->isVisible()) << c.what;
        EXPECT_FALSE(layer->isShowing()) << c.what;
        // The finger is still down from the start of the case and has to be lifted before the next
        // case. A pointer hover has no such end.
        if (!c.pointer) {
            touchEnd(150, 150);
        }
        // Every case uses the same rectangle, and the first registered target wins an overlap, so
        // the old pair is dropped before the next one is added.
        layer->removeHoverGroup(7);
        if (!c.removePanel) {
            panel->removeFromParentAndCleanup(true);
        }
    }
}

}  // namespace
}  // namespace uitest
