// Boxes made as they scroll into sight: which boxes of a long stack are
// filled at each place of the view, each once and with its own contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "engine/extensions/CCScrollView.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVLazyNode.h"

namespace uitest {
namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

constexpr int kBoxes = 40;
constexpr float kBoxHeight = 90;  // with the stack's spacing of 10, a box every 100 points
constexpr float kViewHeight = 300;

class KVLazyNodeTest : public UiTest {
protected:
    // A view over a stack of boxes, the first at the top; each box records
    // its fills and, filled, holds one node tagged with its own index.
    engine::extension::CCScrollView* showStack() {
        KVELinearLayer* stack = KVELinearLayer::create();
        for (int i = 0; i < kBoxes; ++i) {
            KVLazyNode* box = KVLazyNode::create(CCSize(200, kBoxHeight), [this, i](CCNode* filled) {
                fills.push_back(i);
                CCNode* inside = CCNode::create();
                filled->addChild(inside, 0, i);
            });
            boxes.push_back(box);
            stack->addNode(box);
        }
        CCNode* content = CCNode::create();
        const float height = static_cast<float>(stack->getTotalHeight());
        stack->setPosition(CCPoint(0, height));
        content->addChildKeepZ(stack);
        content->setContentSize(CCSize(200, height));
        engine::extension::CCScrollView* view =
            engine::extension::CCScrollView::create(CCSize(200, kViewHeight), content);
        view->setPosition(CCPoint(100, 100));
        view->setContentOffset(CCPoint(0, kViewHeight - height), false);  // the top in sight
        show(view);
        return view;
    }
    std::vector<int> filled() const {
        std::vector<int> out;
        for (int i = 0; i < kBoxes; ++i) {
            if (boxes[i]->isFilled()) out.push_back(i);
        }
        return out;
    }

    std::vector<int> fills;
    std::vector<KVLazyNode*> boxes;
};

TEST_F(KVLazyNodeTest, OnlyTheBoxesInSightAreFilledEachOnceWithItsOwnContents) {
    engine::extension::CCScrollView* view = showStack();
    // The top three boxes as the stack enters (the fourth ends 10 points
    // under the view's foot); none below.
    EXPECT_EQ(filled(), (std::vector<int>{0, 1, 2}));
    const float top = view->getContentOffset().y;
    const struct {
        float scrolled;  // points down from the top
        std::vector<int> added;
    } steps[] = {
        {50, {3}},                 // the fourth comes into sight
        {1005, {10, 11, 12}},      // a jump leaves the boxes between unmade
        {3690, {36, 37, 38, 39}},  // the last four at the foot
        {0, {}},                   // back at the top: nothing made again
    };
    std::vector<int> expected = filled();
    for (const auto& step : steps) {
        view->setContentOffset(CCPoint(0, top + step.scrolled), false);
        frame();
        expected.insert(expected.end(), step.added.begin(), step.added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filled(), expected) << step.scrolled << " points down";
    }
    std::vector<int> once = fills;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once, expected) << "every box filled once";
    for (int i : expected) {
        EXPECT_NE(boxes[i]->getChildByTag(i), nullptr) << "box " << i << " holds its own contents";
    }
}

// The boxes waiting under a view share its place on the stage for a frame:
// a box that comes into sight without a scroll fills at the next frame all
// the same.
TEST_F(KVLazyNodeTest, ABoxBroughtIntoSightWithoutAScrollFillsAtTheNextFrame) {
    const struct {
        const char* how;
        void (*bring)(engine::extension::CCScrollView* view, std::vector<KVLazyNode*>& boxes);
        std::vector<int> added;
    } cases[] = {
        {"the view grows upwards over the two boxes above",
         [](engine::extension::CCScrollView* view, std::vector<KVLazyNode*>&) {
             view->setViewSize(CCSize(200, kViewHeight + 200));
         },
         {8, 9}},
        {"a box far below is laid out over one in sight",
         [](engine::extension::CCScrollView*, std::vector<KVLazyNode*>& stack) {
             stack[30]->setPosition(stack[11]->getPosition());
         },
         {30}},
    };
    for (const auto& c : cases) {
        fills.clear();
        boxes.clear();
        engine::extension::CCScrollView* view = showStack();
        view->setContentOffset(CCPoint(0, view->getContentOffset().y + 1005), false);
        frame();
        std::vector<int> expected = filled();
        frame();
        c.bring(view, boxes);
        frame();
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filled(), expected) << c.how;
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(KVLazyNodeTest, ABoxOutsideAnyScrollViewFillsAsItEnters) {
    int filledTimes = 0;
    KVLazyNode* box = KVLazyNode::create(CCSize(50, 50), [&filledTimes](CCNode*) { ++filledTimes; });
    EXPECT_FALSE(box->isFilled());
    show(box);
    frame();
    EXPECT_TRUE(box->isFilled());
    EXPECT_EQ(filledTimes, 1);
}

}  // namespace
}  // namespace uitest
