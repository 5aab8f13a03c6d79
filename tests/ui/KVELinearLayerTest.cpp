// Top-down and column layouts: the height reported before showing, where
// nodes end up, and the column arithmetic.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace uitest {
namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

// Builds layouts from plain nodes of known size, so the expected offsets follow from simple sums
// and depend on no font or image. Boxes hang from the top left with y going negative downward, one
// spacing below the height used by the boxes before them. Nodes given to addNode count toward the
// total at once but become children only when show() brings the layer on screen. Column cells get
// their position inside addCell, so setColumnsWidth and reset have to come first, and clear ends a
// column block and returns to stacking.
CCNode* box(float width, float height) {
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

class KVELinearLayerTest : public UiTest {};

// A box costs its own height plus one spacing, so 40 + 10 + 60 + 10 gives the total of 120. The
// width is that of the widest box, not a sum.
TEST_F(KVELinearLayerTest, ReportsItsHeightBeforeShowingAndStacksTopDown) {
    KVELinearLayer* layer = KVELinearLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSpacing(), 10);
    EXPECT_TRUE(layer->getAnchorPoint().equals(CCPoint(0, 1)));
    CCNode* a = box(200, 40);
    CCNode* b = box(300, 60);
    layer->addNode(a);
    layer->addNode(b);
    EXPECT_EQ(layer->getTotalHeight(), 120);
    EXPECT_EQ(layer->getWidth(), 300);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    show(layer);
    EXPECT_EQ(a->getParent(), layer);
    EXPECT_TRUE(a->getPosition().equals(CCPoint(0, -10)));
    // The second offset is the leading spacing, the first box and the spacing between them: 10 +
    // 40 + 10 = 60.
    EXPECT_TRUE(b->getPosition().equals(CCPoint(0, -60)));
    EXPECT_TRUE(a->getAnchorPoint().equals(CCPoint(0, 1)));
    // Earlier nodes draw above later ones.
    EXPECT_EQ(a->getZOrder(), 0);
    EXPECT_EQ(b->getZOrder(), -1);
    EXPECT_EQ(layer->getHeight(), 130);
    EXPECT_TRUE(layer->getContentSize().equals(CCSize(300, 130)));
    // The shown height holds one spacing more than the total, 120 + 10 = 130, so code that sizes a
    // frame from getTotalHeight before showing has to add it.
    EXPECT_EQ(layer->getHeight(), layer->getTotalHeight() + layer->getSpacing());
}

// The space enters the total as given, without a spacing of its own: 25 + 40 + 10 = 75. On screen
// the box sits at 45, which is the 25 plus two spacings.
TEST_F(KVELinearLayerTest, SpaceMovesLaterNodesDownAndASecondEntryPlacesNothingAgain) {
    KVELinearLayer* layer = KVELinearLayer::create();
    layer->addSpace(25);
    CCNode* a = box(100, 40);
    layer->addNode(a);
    EXPECT_EQ(layer->getTotalHeight(), 75);
    show(layer);
    EXPECT_TRUE(a->getPosition().equals(CCPoint(0, -45)));

    // Removal drops the parent's hold, so this retain keeps the layer alive until the second show
    // gives it a new parent. The release afterwards balances it.
    layer->retain();
    layer->removeFromParent();
    show(layer);
    layer->release();
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_TRUE(a->getPosition().equals(CCPoint(0, -45)));
}

// With two columns the second starts at half the width less one spacing, 560 / 2 - 10 = 270. Each
// column keeps its own height and the total follows the tallest one.
TEST_F(KVELinearLayerTest, ColumnsShareTheWidthAndGrowOnTheirOwn) {
    KVELinearLayerColumns* layer = KVELinearLayerColumns::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColumnsWidth(), -1);
    layer->setColumnsWidth(560);
    layer->reset(2);
    CCNode* first = box(260, 100);
    CCNode* second = box(260, 40);
    CCNode* third = box(260, 30);
    layer->addCell(first, 1);
    layer->addCell(second, 2);
    EXPECT_TRUE(first->getPosition().equals(CCPoint(0, -10)));
    EXPECT_TRUE(second->getPosition().equals(CCPoint(270, -10)));
    EXPECT_EQ(layer->getTotalHeight(), 110);
    EXPECT_EQ(layer->getTallestColumn(), 110);
    layer->addCell(third, 2);
    // Column 2 already holds 40 + 10 = 50, so the third cell goes to 50 + 10 = 60. The column then
    // reaches 90, which is still under the 110 of the first, and the total stays put.
    EXPECT_TRUE(third->getPosition().equals(CCPoint(270, -60)));
    EXPECT_EQ(layer->getTotalHeight(), 110);
    EXPECT_EQ(layer->getColumnHeights(), (std::vector<int>{110, 90}));
    // The width is the right edge actually reached, 270 + 260 = 530, and not the 560 that was set.
    EXPECT_EQ(layer->getWidth(), 530);

    // A new block starts under the first one.
    layer->reset(2);
    CCNode* next = box(100, 20);
    layer->addCell(next, 2);
    // The new block begins at 110, the tallest column of the old one, although column 2 had only
    // reached 90. That gives 110 + 10 = 120 here and a total of 110 + 20 + 10 = 140.
    EXPECT_TRUE(next->getPosition().equals(CCPoint(270, -120)));
    EXPECT_EQ(layer->getTotalHeight(), 140);

    // Cells are placed at once and only added as children on entering.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getNodes()->count(), 4u);
    show(layer);
    EXPECT_EQ(layer->getChildrenCount(), 4u);
    EXPECT_TRUE(next->getPosition().equals(CCPoint(270, -120)));
}

TEST_F(KVELinearLayerTest, OutOfRangeColumnsGoToTheFirst) {
    // Columns are numbered from 1, so with three of them 0 and -1 lie below the range and 4 and 7
    // beyond it.
    for (int column : {0, -1, 4, 7}) {
        KVELinearLayerColumns* layer = KVELinearLayerColumns::create();
        layer->setColumnsWidth(600);
        layer->reset(3);
        CCNode* cell = box(50, 50);
        layer->addCell(cell, column);
        EXPECT_FLOAT_EQ(cell->getPositionX(), 0) << column;
        // The cell's 50 + 10 is also counted in the first column, so a later cell there would go
        // under it.
        EXPECT_EQ(layer->getColumnHeights()[0], 60) << column;
    }
}

TEST_F(KVELinearLayerTest, WithoutColumnsCellsStackAndFollowAColumnBlock) {
    KVELinearLayerColumns* layer = KVELinearLayerColumns::create();
    CCNode* a = box(100, 40);
    layer->addCell(a, 1);  // no column width yet: stacked
    EXPECT_TRUE(a->getPosition().equals(CCPoint(0, -10)));
    EXPECT_EQ(layer->getTotalHeight(), 50);

    layer->setColumnsWidth(400);
    layer->reset(2);
    // reset takes the 50 already stacked as the top of the block, which puts the next cell at 50 +
    // 10 = 60 and not over the first box.
    EXPECT_EQ(layer->getRowTop(), 50);
    CCNode* b = box(100, 70);
    layer->addCell(b, 2);
    EXPECT_TRUE(b->getPosition().equals(CCPoint(190, -60)));
    EXPECT_EQ(layer->getTotalHeight(), 130);

    layer->clear();
    CCNode* c = box(100, 20);
    layer->addCell(c, 1);
    // Were the block still open, column 1 would be empty and this cell would land at -60 beside
    // the last one. After clear it goes under the whole block, at 130 + 10 = 140.
    EXPECT_TRUE(c->getPosition().equals(CCPoint(0, -140)));
    EXPECT_EQ(layer->getTotalHeight(), 160);
}

// The ship hover queues its title and lines with addNode around a block of
// effect columns: each row goes under the one before it and under the
// block, never at the layout's origin over the first.
TEST_F(KVELinearLayerTest, NodesQueuedOnColumnsStackUnderWhatIsPlaced) {
    KVELinearLayerColumns* layer = KVELinearLayerColumns::create();
    layer->setSpacing(5);
    CCNode* title = box(300, 30);
    CCNode* line = box(500, 20);
    layer->addNode(title);
    layer->addNode(line);
    layer->setColumnsWidth(400);
    layer->reset(2);
    CCNode* left = box(190, 60);
    CCNode* right = box(190, 40);
    layer->addCell(left, 1);
    layer->addCell(right, 2);
    layer->clear();
    CCNode* last = box(200, 25);
    layer->addNode(last);
    // The terms are the title, the line, the taller of the two cells and the last row, each with
    // its spacing of 5. The shorter cell, 40 + 5, adds nothing.
    EXPECT_EQ(layer->getTotalHeight(), 35 + 25 + 65 + 30);
    show(layer);
    EXPECT_EQ(layer->getChildrenCount(), 5u);
    EXPECT_TRUE(title->getPosition().equals(CCPoint(0, -5)));
    EXPECT_TRUE(line->getPosition().equals(CCPoint(0, -40)));
    EXPECT_TRUE(left->getPosition().equals(CCPoint(0, -65)));
    EXPECT_TRUE(right->getPosition().equals(CCPoint(195, -65)));
    // The rows and the block above use 35 + 25 + 65 = 125, and one more spacing gives 130.
    EXPECT_TRUE(last->getPosition().equals(CCPoint(0, -130)));
    EXPECT_TRUE(last->getAnchorPoint().equals(CCPoint(0, 1)));
    EXPECT_EQ(layer->getWidth(), 500);
    EXPECT_EQ(layer->getHeight(), layer->getTotalHeight() + layer->getSpacing());
}

}  // namespace
}  // namespace uitest
