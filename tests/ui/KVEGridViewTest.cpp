// The grid view: rows from the item count and columns, item nodes laid side
// by side in each row cell, reused cells hiding the places past a shrunken
// count, and touches on a row turned into item indices (hovers never touch).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCNode.h"
#include "engine/extensions/CCTableViewCell.h"
#include "ui/lists/KVEGridView.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCTableViewCell;

// A screen of plain 100 x 80 item nodes; each node keeps the index it shows
// in its user data, so updates of reused nodes can be checked.
class Screen : public KVEGridViewDataSource, public KVEGridViewDelegate {
public:
    CCSize cellSizeForTable(engine::extension::CCTableView*) override { return CCSize(400, 80); }

    CCNode* itemForIndex(KVEGridView*, int index, CCNode* node) override {
        if (node == nullptr) {
            node = CCNode::create();
            node->setContentSize(CCSize(100, 80));
            ++made;
        }
        node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
        return node;
    }

    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    void itemTouched(KVEGridView*, CCTableViewCell*, int index) override { touched.push_back(index); }
    void itemPressed(KVEGridView*, CCTableViewCell*, int index, const CCPoint&) override { pressed.push_back(index); }
    void itemReleased(KVEGridView*, CCTableViewCell*) override { ++released; }

    int made = 0;
    std::vector<int> touched;
    std::vector<int> pressed;
    int released = 0;
};

int shownIndex(CCNode* item) {
    return static_cast<int>(reinterpret_cast<intptr_t>(item->getUserData()));
}

class KVEGridViewTest : public uitest::UiTest {
protected:
    KVEGridView* makeGrid(int columns, int items) {
        KVEGridView* grid = KVEGridView::create(&screen, CCSize(400, 400), columns, CCSize(100, 80), 5, items);
        grid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
        grid->setDelegate(&screen);
        return grid;
    }

    Screen screen;
};

TEST_F(KVEGridViewTest, RowsAreTheItemsDividedByColumnsRoundedUp) {
    const struct {
        int columns;
        int items;
        unsigned int rows;
    } cases[] = {{3, 7, 3}, {3, 6, 2}, {3, 0, 0}, {0, 5, 0}, {1, 4, 4}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.items << " items in " << each.columns << " columns");
        KVEGridView* grid = makeGrid(each.columns, each.items);
        EXPECT_EQ(each.rows, screen.numberOfCellsInTableView(grid));
    }
}

TEST_F(KVEGridViewTest, LastRowShowsOnlyItsItems) {
    KVEGridView* grid = makeGrid(3, 7);
    grid->reloadData();
    CCTableViewCell* last = grid->cellAtIndex(2);
    ASSERT_NE(nullptr, last);
    CCNode* first = last->getChildByTag(kKVEGridItemTagBase);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(6, shownIndex(first));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(nullptr, last->getChildByTag(kKVEGridItemTagBase + 1));
    EXPECT_EQ(nullptr, last->getChildByTag(kKVEGridItemTagBase + 2));

    CCTableViewCell* row = grid->cellAtIndex(1);
    ASSERT_NE(nullptr, row);
    for (int column = 0; column < 3; ++column) {
        CCNode* item = row->getChildByTag(kKVEGridItemTagBase + column);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(3 + column, shownIndex(item));
        EXPECT_FLOAT_EQ(5 + 100.0f * column, item->getPositionX());
        EXPECT_FLOAT_EQ(0, item->getPositionY());
    }
}

TEST_F(KVEGridViewTest, ShrinkingTheCountHidesReusedPlaces) {
    KVEGridView* grid = makeGrid(3, 6);
    grid->reloadData();
    const int madeBefore = screen.made;
    grid->setItemCount(4);
    grid->reloadData();
    EXPECT_EQ(madeBefore, screen.made) << "reused cells keep their item nodes";
    CCTableViewCell* row = grid->cellAtIndex(1);
    ASSERT_NE(nullptr, row);
    ASSERT_NE(nullptr, row->getChildByTag(kKVEGridItemTagBase + 2));
    EXPECT_TRUE(row->getChildByTag(kKVEGridItemTagBase)->isVisible());
    EXPECT_FALSE(row->getChildByTag(kKVEGridItemTagBase + 1)->isVisible());
    EXPECT_FALSE(row->getChildByTag(kKVEGridItemTagBase + 2)->isVisible());

    grid->setItemCount(6);
    grid->reloadData();
    row = grid->cellAtIndex(1);
    EXPECT_TRUE(row->getChildByTag(kKVEGridItemTagBase + 2)->isVisible());
    EXPECT_EQ(5, shownIndex(row->getChildByTag(kKVEGridItemTagBase + 2)));
}

TEST_F(KVEGridViewTest, TouchPointPicksTheColumn) {
    KVEGridView* grid = makeGrid(3, 5);
    grid->setPosition(CCPoint(50, 0));
    const struct {
        float x;
        unsigned int row;
        int index;
    } cases[] = {
        {50 + 95, 0, 0},    // inside the first column, margin notwithstanding
        {50 + 105, 0, 1},   // just into the second
        {50 + 390, 0, 2},   // past the last column counts as the last
        {50 + 150, 1, 4},   // second row
        {50 + 250, 1, -1},  // an empty place of the last row
        {50 - 150, 0, -1},  // left of the grid
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "x " << each.x << " row " << each.row);
        EXPECT_EQ(each.index, grid->itemIndexAt(CCPoint(each.x, 0), each.row));
    }
}

TEST_F(KVEGridViewTest, TapsReachItemsAndHoversDoNot) {
    KVEGridView* grid = makeGrid(3, 5);
    grid->setPosition(CCPoint(100, 200));
    show(grid);
    grid->reloadData();
    frame();
    // The view is 400 high from y 200; row 0 is its top 80 points.
    const float rowY = 200 + 400 - 40;
    tap(100 + 150, rowY);
    ASSERT_EQ(1u, screen.touched.size());
    EXPECT_EQ(1, screen.touched[0]);
    EXPECT_EQ(std::vector<int>({1}), screen.pressed);
    EXPECT_EQ(1, screen.released);

    hover(100 + 250, rowY);
    EXPECT_EQ(1u, screen.touched.size()) << "a passing pointer must not pick an item";

    tap(100 + 250, rowY - 80);  // the empty third place of row 1
    EXPECT_EQ(1u, screen.touched.size());
}

}  // namespace
