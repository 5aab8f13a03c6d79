// Paging keys routed to a list or its detail pane, hover-proof scroll views
// and the shake action.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "UiTestSupport.h"
#include "engine/CCLayer.h"
#include "engine/CCSequence.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/CCShake.h"
#include "ui/base/KVScrollController.h"
#include "platform/KeyCodeTable.h"

namespace uitest {
namespace {

using engine::CCPoint;
using engine::CCSize;

// A view 200 high over content of the given height; its lowest container
// offset is 200 - contentHeight.
CCScrollViewHover* makeView(float contentHeight) {
    engine::CCLayer* content = engine::CCLayer::create();
    content->setContentSize(CCSize(300, contentHeight));
    CCScrollViewHover* view = CCScrollViewHover::create(CCSize(300, 200), content);
    view->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    return view;
}

// The primary view can move 180 and the secondary only 35, so the paging cases meet both ends of a
// range on the short view and full steps on the long one.
class KVScrollControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        controller = KVScrollController::create();
        // The controller is not a node and no scene holds it, so the fixture keeps its own
        // reference from here until TearDown gives it back.
        controller->retain();
        primary = makeView(380);    // lowest offset -180
        secondary = makeView(235);  // lowest offset -35
        show(primary);
        show(secondary);
        controller->setPrimaryView(primary);
        controller->setSecondaryView(secondary);
    }
    void TearDown() override {
        controller->release();
        UiTest::TearDown();
    }

    // The false asks for an unanimated move, so a test can press a key or read the offset straight
    // after without running frames.
    static void offsetTo(CCScrollViewHover* view, float y) { view->setContentOffset(CCPoint(0, y), false); }

    KVScrollController* controller = nullptr;
    CCScrollViewHover* primary = nullptr;
    CCScrollViewHover* secondary = nullptr;
};

TEST_F(KVScrollControllerTest, StartsWithNoViewsAndThePrimaryActive) {
    KVScrollController* fresh = KVScrollController::create();
    EXPECT_EQ(fresh->getPrimaryView(), nullptr);
    EXPECT_EQ(fresh->getSecondaryView(), nullptr);
    EXPECT_EQ(fresh->getActiveView(), 0);
    fresh->handleKey(33);  // nothing to move, nothing to fail
}

// One key press: active is the index given to setActiveView, 0 for the primary and 1 for the
// secondary, and from and expected are the vertical offset before and after.
struct PageCase {
    int active;
    int key;
    float from;
    float expected;
};

TEST_F(KVScrollControllerTest, PagesTheActiveViewWithinItsOffsets) {
    constexpr int kUp = platform::KeyCodeTable::kScrollUp;
    constexpr int kDown = platform::KeyCodeTable::kScrollDown;
    // The rows use a step of 100 on the primary and 25 on the secondary, cut to the range from the
    // lowest offset to 0. Key 33 and kUp lower the offset, 34 and kDown raise it. On the
    // secondary, -35 + 25 gives -10, while -10 + 25 would give 15 and stops at 0.
    const PageCase cases[] = {
        {0, 33, -150, -180},  // a full step would pass the lowest offset
        {0, kUp, -150, -180}, {0, 33, -50, -150}, {0, 34, -50, 0},   {0, 34, -150, -50}, {0, kDown, -150, -50},
        {1, kDown, -10, 0},   {1, kUp, -10, -35}, {1, 33, -35, -35}, {1, 34, -35, -10},
    };
    for (const PageCase& c : cases) {
        CCScrollViewHover* moved = c.active == 0 ? primary : secondary;
        CCScrollViewHover* other = c.active == 0 ? secondary : primary;
        offsetTo(moved, c.from);
        // The offset -20 lies strictly inside both ranges, so a key that wrongly reached this view
        // would show whichever way it moved. Both offsets are set afresh for each row, so rows
        // don't depend on their order.
        offsetTo(other, -20);
        controller->setActiveView(c.active);
        controller->handleKey(c.key);
        EXPECT_FLOAT_EQ(moved->getContentOffset().y, c.expected)
            << "view " << c.active << " key " << c.key << " from " << c.from;
        EXPECT_FLOAT_EQ(other->getContentOffset().y, -20) << "the other view stays";
    }
}

TEST_F(KVScrollControllerTest, IgnoresOtherKeysAnInactiveChoiceAndHiddenViews) {
    offsetTo(primary, -100);
    offsetTo(secondary, -20);
    // Index 0 is still active from creation, and the primary at -100 has room both ways, so a key
    // wrongly taken for paging would change its offset.
    for (int key : {13, 32, 35, 38, 40, 286, 289}) {
        controller->handleKey(key);
    }
    // Index 2 names neither view. Pressing both keys can't hide a move by cancelling out: the
    // primary would go from -100 to -180 at its end, then back only to -80.
    controller->setActiveView(2);
    controller->handleKey(33);
    controller->handleKey(34);
    controller->setActiveView(0);
    // The primary is active again here, so its visibility alone is what makes the key do nothing.
    primary->setVisible(false);
    controller->handleKey(34);
    EXPECT_FLOAT_EQ(primary->getContentOffset().y, -100);
    EXPECT_FLOAT_EQ(secondary->getContentOffset().y, -20);
}

// Hover touches ----------------------------------------------------------------

class CCScrollViewHoverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = makeView(1000);  // lowest offset -800
        view->setPosition(CCPoint(100, 100));
        show(view);
        // Halfway through the range from -800 to 0, the content has room to follow a drag in
        // either direction.
        view->setContentOffset(CCPoint(0, -400), false);
        // A layer under the view that claims whatever the view leaves.
        below = new ClaimingLayer();
        // ClaimingLayer has no create function of its own, so it is built by hand: init prepares
        // it and autorelease hands over the reference that new gave.
        below->init();
        below->autorelease();
        show(below, -1);
    }

    // Claims every touch one by one, after the scroll view.
    class ClaimingLayer : public engine::CCLayer {
    public:
        void registerWithTouchDispatcher() override;
        // Returning true claims the touch. The counter therefore tells how many touches got past
        // the scroll view.
        bool ccTouchBegan(engine::CCTouch*, engine::CCEvent*) override {
            ++claimed;
            return true;
        }
        int claimed = 0;
    };

    CCScrollViewHover* view = nullptr;
    ClaimingLayer* below = nullptr;
};

void CCScrollViewHoverTest::ClaimingLayer::registerWithTouchDispatcher() {
    // Mode and priority are set before the base call does the registering. The value 100 places
    // this layer behind the scroll view in the order of service.
    setTouchMode(engine::kCCTouchesOneByOne);
    setTouchPriority(100);
    CCLayer::registerWithTouchDispatcher();
}

TEST_F(CCScrollViewHoverTest, AHoverNeitherDragsNorIsSwallowed) {
    below->setTouchEnabled(true);
    touchBegin(200, 150, 0, kHoverTouch);
    touchMove(200, 250);
    touchEnd(200, 250, 0, kHoverTouch);
    // The extra frames give any leftover scrolling time to show before the offset is compared.
    frames(30);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(below->claimed, 1) << "the hover went on to the layer below";
}

TEST_F(CCScrollViewHoverTest, AFingerDragsTheContent) {
    below->setTouchEnabled(true);
    touchBegin(200, 150);
    // The finger travels 100 in ten moves with a frame after each, so the view sees a gradual drag
    // and not one jump.
    for (int step = 1; step <= 10; ++step) {
        touchMove(200, 150 + 10.0f * step);
        frame();
    }
    EXPECT_TRUE(view->isDragging());
    touchEnd(200, 250);
    // The check asks for more than 10 of the 100 travelled, so it does not depend on exactly how
    // far the content follows the finger.
    EXPECT_GT(view->getContentOffset().y, -390);
    EXPECT_EQ(below->claimed, 0) << "the view swallowed the finger";
}

// Shake ------------------------------------------------------------------------

class CCShakeTest : public UiTest {};

TEST_F(CCShakeTest, ReachGrowsWithProgressAndTheNodeStaysWhereItEnds) {
    engine::CCNode* node = engine::CCNode::create();
    node->setPosition(CCPoint(300, 200));
    show(node);
    CCShake* shake = CCShake::create(1.0f, 5.0f);
    ASSERT_NE(shake, nullptr);
    std::srand(7);
    shake->startWithTarget(node);
    shake->update(0);
    EXPECT_FLOAT_EQ(node->getPosition().x, 300);
    EXPECT_FLOAT_EQ(node->getPosition().y, 200);
    // The reach at progress 0.5 is 5 * 0.5 = 2.5 on each axis. Offsets must be taken from the
    // starting position: if each update added to the last, 200 draws could wander out of that
    // bound.
    for (int i = 0; i < 200; ++i) {
        shake->update(0.5f);
        EXPECT_LE(std::fabs(node->getPosition().x - 300), 2.5f);
        EXPECT_LE(std::fabs(node->getPosition().y - 200), 2.5f);
    }
    shake->update(1.0f);
    const CCPoint last = node->getPosition();
    // Stopping must not put the node back at (300, 200); it stays at the last drawn position,
    // which is within the full strength of 5.
    shake->stop();
    EXPECT_EQ(node->getPosition().x, last.x);
    EXPECT_EQ(node->getPosition().y, last.y);
    EXPECT_LE(std::fabs(last.x - 300), 5.0f);
}

TEST_F(CCShakeTest, DrawsTheSystemGeneratorXFirstInSinglePrecision) {
    engine::CCNode* node = engine::CCNode::create();
    // The arguments are the duration, then separate strengths for x and y, here 4 and 10, so
    // mixing up the axes changes the result.
    CCShake* shake = CCShake::createWithStrength(2.0f, 4.0f, 10.0f);
    std::srand(99);
    const float u = static_cast<float>(std::rand()) * 4.656612873077393e-10f;
    const float v = static_cast<float>(std::rand()) * 4.656612873077393e-10f;
    // Seeding again makes the shake draw the same two numbers as u and v. Nothing between here and
    // the update may call rand, and the x draw must come first.
    std::srand(99);
    node->setPosition(CCPoint(10, 20));
    shake->startWithTarget(node);
    shake->update(0.75f);
    // The draw is mapped to the range -4 to 4 and then scaled by progress. A u of 0.75 would give
    // 0.75 * 2 * 4 - 4 = 2, times 0.75 is 1.5, so x would be 11.5.
    EXPECT_FLOAT_EQ(node->getPosition().x, 10 + (u * 2 * 4.0f - 4.0f) * 0.75f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 20 + (v * 2 * 10.0f - 10.0f) * 0.75f);
}

TEST_F(CCShakeTest, RunsOnANodeInsideASequence) {
    engine::CCNode* node = engine::CCNode::create();
    node->setPosition(CCPoint(50, 50));
    show(node);
    engine::CCAction* running = node->runAction(engine::CCSequence::create(CCShake::create(0.5f, 1.2f), nullptr));
    // The extra reference keeps the sequence alive after it finishes and the node lets go of it,
    // so isDone can still be read.
    running->retain();
    advance(0.25f);
    EXPECT_FALSE(running->isDone());
    EXPECT_LE(std::fabs(node->getPosition().x - 50), 1.2f);
    // Together with the first step this makes 0.75 seconds, past the shake's 0.5, so the sequence
    // has run out.
    advance(0.5f);
    EXPECT_TRUE(running->isDone());
    EXPECT_LE(std::fabs(node->getPosition().x - 50), 1.2f);
    running->release();
}

}  // namespace
}  // namespace uitest
