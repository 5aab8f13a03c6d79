/*
 * Drives a scroll view with simulated touches and fixed frames, and checks its offset, drag state
 * and delegate calls, then looks at pixels for the clipping of nested views. The touch tests share
 * one view whose offsets run from (-200, -400) to (0, 0). Finger positions are given in screen
 * points and offsets in container points. Gliding and animated moves advance only while frames are
 * stepped, so these tests run a number of frames before they look at the result.
 */
#include "engine/extensions/CCScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TouchWidgetTestSupport.h"
#include "RenderingTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLayerColor.h"
#include "engine/extensions/CCScrollViewDelegate.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScrollView;

class CountingDelegate : public engine::extension::CCScrollViewDelegate {
public:
    void scrollViewDidScroll(CCScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(CCScrollView*) override { ++zooms; }

    int scrolls = 0;
    int zooms = 0;
};

// A 200 x 200 view with its lower-left corner at GL (40, 60), over 400 x 600
// of content.
class CCScrollViewTest : public TouchWidgetTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since the view is added to its screen.
        TouchWidgetTest::SetUp();
        view = CCScrollView::create(CCSize(200, 200));
        view->setPosition(CCPoint(40, 60));
        view->setContentSize(CCSize(400, 600));
        screen->addChild(view, 0, 0);
        view->setDelegate(&delegate);
    }

    // Points of finger travel that make the drag threshold at the density of
    // the view the scroll view measures with.
    static float threshold() {
        // The distance depends on the screen's density: at 160 dots per inch it is 0.04375 * 160 =
        // 7 points. Tests use multiples of it and so hold at other densities.
        return 0.04375f * static_cast<float>(engine::CCDirector::sharedDirector()->getOpenGLView()->getDPI());
    }

    float offsetY() { return view->getContentOffset().y; }

    CCScrollView* view = nullptr;
    CountingDelegate delegate;
};

TEST_F(CCScrollViewTest, InitialisedWithBounceClippingAndTheViewAsOwnSize) {
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_EQ(view->getDirection(), engine::extension::kCCScrollViewDirectionBoth);
    EXPECT_TRUE(view->getContentSize().equals(CCSize(400, 600)));
    EXPECT_TRUE(view->getViewSize().equals(CCSize(200, 200)));
    // The lowest offset is view size minus content size: 200 - 400 = -200 across and 200 - 600 =
    // -400 up.
    EXPECT_TRUE(view->minContainerOffset().equals(CCPoint(-200, -400)));
    const engine::CCRect rect = view->getViewRect();
    EXPECT_TRUE(rect.equals(engine::CCRect(40, 60, 200, 200)));
}

TEST_F(CCScrollViewTest, SmallMovesNeverScrollAndTheFirstMovePastTheThresholdIsSwallowed) {
    view->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    begin(100, 100);
    move(100, 100 + threshold() * 0.8f);
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_FLOAT_EQ(offsetY(), 0);
    // Passing the threshold marks the touch as moved but does not scroll, so the content doesn't
    // jump by the distance already travelled.
    move(100, 100 + threshold() * 1.5f);
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_FLOAT_EQ(offsetY(), 0);
    move(100, 100 + threshold() * 1.5f + 10);
    // Only the 10 points since the previous move count, not the whole way from where the finger
    // went down.
    EXPECT_NEAR(offsetY(), 10, 0.01f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    end(100, 100 + threshold() * 1.5f + 10);
}

TEST_F(CCScrollViewTest, SecondFingerAfterADragHasStartedIsRefused) {
    begin(100, 100, 0);
    move(100, 100 + threshold() * 2);
    // The refusal only applies once a drag has started, so the test is pointless without this.
    ASSERT_TRUE(view->isTouchMoved());
    begin(150, 150, 1);
    EXPECT_TRUE(view->isDragging());  // a pinch would have stopped the drag
    end(150, 150, 1);
    end(100, 100 + threshold() * 2, 0);
}

TEST_F(CCScrollViewTest, TouchOutsideTheViewIsNotClaimed) {
    // The view ends at x = 40 + 200 = 240. The y of 100 is within it, so x alone decides.
    begin(300, 100);
    EXPECT_FALSE(view->isDragging());
    end(300, 100);
}

TEST_F(CCScrollViewTest, SmallContentSettlesOnTheMinOffsetOrAtTheTopLeft) {
    view->setContentSize(CCSize(100, 100));
    view->setBounceable(false);
    view->setContentOffset(CCPoint(-50, 30), false);
    // For content smaller than the view the lowest offset is 200 - 100 = 100, above the highest of
    // 0. Both coordinates end on it, whichever side they came from.
    EXPECT_TRUE(view->getContentOffset().equals(CCPoint(100, 100)));

    view->setBounceable(true);
    // With bouncing on, this offset is accepted out of range, and relocateContainer() has to bring
    // it back.
    view->setContentOffset(CCPoint(-30, -30), false);
    view->relocateContainer(false);
    // Left edge at the view's left, top edge at the view's top.
    EXPECT_TRUE(view->getContentOffset().equals(CCPoint(0, 100)));
}

TEST_F(CCScrollViewTest, FlickGlidesSlowingBy095PerFrameThenSpringsBackIntoRange) {
    view->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    view->setContentOffset(CCPoint(0, -200), false);
    begin(100, 100);
    move(100, 100 + threshold() * 2);
    // The first move was swallowed by the threshold, so this one alone scrolls, from -200 to -180,
    // and its 20 points become the speed of the glide.
    move(100, 100 + threshold() * 2 + 20);
    end(100, 100 + threshold() * 2 + 20);
    ASSERT_NEAR(offsetY(), -180, 0.01f);

    std::vector<float> ys;
    for (int i = 0; i < 60; ++i) {
        frame();
        ys.push_back(offsetY());
    }
    // The glide: steps of 20, then 19, then 18.05 points.
    size_t first = 0;
    // Skips frames that pass before the glide begins, so the checks don't depend on how many there
    // are.
    while (first < ys.size() && ys[first] == -180) {
        ++first;
    }
    // Guards the reads at first + 1 and first + 2 in case the glide never started.
    ASSERT_LT(first + 2, ys.size());
    EXPECT_NEAR(ys[first] - (-180), 20, 0.01f);
    EXPECT_NEAR(ys[first + 1] - ys[first], 19, 0.01f);
    EXPECT_NEAR(ys[first + 2] - ys[first + 1], 18.05f, 0.01f);
    // It passed the top edge into the bounce margin and came back to rest on it.
    EXPECT_GT(*std::max_element(ys.begin(), ys.end()), 0);
    // Steps shrinking by 0.95 from 20 would add up to 20 / 0.05 = 400 points, far more than the
    // 180 left to the edge. The glide therefore has to overshoot, and the spring brings it back to
    // exactly 0.
    EXPECT_FLOAT_EQ(ys.back(), 0);
}

TEST_F(CCScrollViewTest, AnimatedOffsetIsNotClampedAndNotifiesEveryFrameThenOnceMore) {
    view->setBounceable(false);
    // 300 lies well beyond the highest offset of 0. With bouncing off, a move without animation
    // would be clamped.
    view->setContentOffset(CCPoint(0, 300), true);
    // Starting the animation reports nothing; the calls come with the frames.
    EXPECT_EQ(delegate.scrolls, 0);
    frames(20);
    EXPECT_TRUE(view->getContentOffset().fuzzyEquals(CCPoint(0, 300), 0.01f));
    const int afterMove = delegate.scrolls;
    // At 60 frames a second, 0.15 s is 9 frames. The bound is a minimum, so one frame more or less
    // at the ends does not matter.
    EXPECT_GE(afterMove, 9);  // 0.15 s of frames plus the final call
    frames(5);
    EXPECT_EQ(delegate.scrolls, afterMove);
}

TEST_F(CCScrollViewTest, ZoomToTheCurrentScaleIsSilentAndOtherScalesAreClampedToTheRange) {
    view->setZoomScale(1);
    EXPECT_EQ(delegate.zooms, 0);
    // The new scale is compared with the current one before it is clamped: 2 differs from 1, so
    // the delegate hears of it although the scale stays at 1.
    view->setZoomScale(2);
    EXPECT_EQ(delegate.zooms, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
}

TEST_F(CCScrollViewTest, ContentAddedToTheViewLandsInTheContainer) {
    engine::CCNode* child = engine::CCNode::create();
    view->addChild(child, 3, 9);
    // The child's parent is the container and not the view it was added to, so it moves with the
    // content. Code that walks up from a child has to expect this extra node.
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_TRUE(child->getAnchorPoint().equals(CCPoint(0, 0)));
    EXPECT_FALSE(child->isIgnoreAnchorPointForPosition());
}

TEST_F(CCScrollViewTest, DisablingTouchesDropsTheDrag) {
    begin(100, 100);
    ASSERT_TRUE(view->isDragging());
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    // The finger lifts after the view has already let go of it, which must do no harm.
    end(100, 100);
}

class CCScrollViewDrawTest : public RenderingTest {};

TEST_F(CCScrollViewDrawTest, NestedViewsDrawOnlyInTheOverlapOfBothWindows) {
    RenderTarget target(480, 320);
    ASSERT_TRUE(target.complete());
    engine::CCScene* scene = engine::CCScene::create();
    CCScrollView* outer = CCScrollView::create(CCSize(100, 100));
    outer->setContentSize(CCSize(100, 100));
    scene->addChild(outer, 0, 0);
    CCScrollView* inner = CCScrollView::create(CCSize(100, 100));
    inner->setContentSize(CCSize(300, 300));
    outer->addChild(inner, 0, 0);
    inner->setPosition(CCPoint(50, 50));  // after adding: the container re-anchors it
    // As large as the inner content, so wherever red is absent it was clipped and not simply never
    // drawn.
    engine::CCLayerColor* red = engine::CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 300, 300);
    inner->addChild(red, 0, 0);
    director->setProjection(engine::kCCDirectorProjection2D);
    director->runWithScene(scene);
    frame();
    auto isRed = [&target](int x, int y) { return target.pixel(x, y).r == 255; };
    // The outer window spans 0 to 100 and the inner one 50 to 150 on both axes, so they share 50
    // to 100. The layer itself reaches to 350, which is why (200, 200) also tests clipping.
    EXPECT_TRUE(isRed(75, 75));
    EXPECT_FALSE(isRed(120, 120));  // inside the inner window only
    EXPECT_FALSE(isRed(25, 25));    // inside the outer window only
    EXPECT_FALSE(isRed(200, 200));
    // Scissoring is global GL state; left on, it would cut off whatever is drawn after the views.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace
}  // namespace enginetest
