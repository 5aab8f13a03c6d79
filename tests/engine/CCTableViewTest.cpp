/*
 * Checks a scrolling table that keeps cells only for the rows near its view, by driving it with a
 * fake data source and a fake delegate. The data source hands out recycled cells before it creates
 * new ones and counts both, while the delegate turns touch callbacks into strings and counts
 * recycling and scrolling. The fixture owns both fakes, so tables built in one test share them,
 * and tests drain or reset the records before the step they measure. Touches and positions are in
 * GL coordinates with y pointing up, so a larger y is nearer the top of the list.
 */
#include "engine/extensions/CCTableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TouchWidgetTestSupport.h"
#include "engine/CCArray.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;
using engine::extension::kCCTableViewFillBottomUp;
using engine::extension::kCCTableViewFillTopDown;

// Rows of one height, 100 wide; reuses recycled cells and counts new ones.
class Rows : public engine::extension::CCTableViewDataSource {
public:
    CCSize cellSizeForTable(CCTableView*) override { return CCSize(100, height); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int) override {
        ++requests;
        // A recycled cell is asked for first; null means none is waiting, and only then does the
        // made counter grow. That makes made the number of distinct cells the table has needed,
        // however many rows went by.
        CCTableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = CCTableViewCell::create();
            ++made;
        }
        reused.push_back(cell);
        return cell;
    }
    // Read live at each call, so a test can change count under a table that has not been reloaded.
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }

    unsigned int count = 0;
    float height = 20;
    int requests = 0;
    int made = 0;
    std::vector<CCTableViewCell*> reused;  // every cell handed out, in order
};

// Logs "pressed 3", "highlight 3", ... with the cell's row.
class Listener : public engine::extension::CCTableViewDelegate {
public:
    void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override {
        add("touched", cell);
        // Runs inside the table's own callback, after the event is logged, so the table is hidden
        // while it is still handling the release.
        if (hideOnTouch) {
            table->setVisible(false);  // as a screen does that opens a panel over its list
        }
    }
    void tableCellHighlight(CCTableView*, CCTableViewCell* cell) override { add("highlight", cell); }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* cell) override { add("unhighlight", cell); }
    void tableCellPressed(CCTableView*, CCTableViewCell* cell, const CCPoint&) override { add("pressed", cell); }
    void tableCellReleased(CCTableView*, CCTableViewCell* cell) override { add("released", cell); }
    // Counted rather than logged, so that the event lists hold touch events alone and can be
    // compared exactly.
    void tableCellWillRecycle(CCTableView*, CCTableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(engine::extension::CCScrollView*) override { ++scrolls; }

    // Hands over the events so far and leaves the log empty, so each check sees only what happened
    // since the previous call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
    int recycled = 0;
    int scrolls = 0;
    bool hideOnTouch = false;

private:
    void add(const char* what, CCTableViewCell* cell) {
        // The row is read during the callback, because a cell can stand for another row once it
        // has been recycled.
        events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
};

using EventsTableView = std::vector<std::string>;

// A 100 x 100 table with its lower-left corner at GL (40, 60).
class CCTableViewTest : public TouchWidgetTest {
protected:
    CCTableView* makeTable(unsigned int count, engine::extension::CCTableViewFillOrder order) {
        // Set before the table is built, since tests read the content size and visible rows
        // without calling reloadData first.
        rows.count = count;
        CCTableView* table = CCTableView::create(&rows, CCSize(100, 100));
        table->setPosition(CCPoint(40, 60));
        table->setVerticalFillOrder(order);
        table->setDelegate(&listener);
        screen->addChild(table, 0, 0);
        return table;
    }

    // Every row with a cell sits where its index says, and nothing else is
    // in the container.
    static void expectConsistent(CCTableView* table) {
        engine::CCArray* children = table->getContainer()->getChildren();
        const unsigned int onView = children != nullptr ? children->count() : 0;
        EXPECT_EQ(onView, table->getUsedCellCount());
        for (unsigned int i = 0; i < onView; ++i) {
            auto* cell = static_cast<CCTableViewCell*>(children->objectAtIndex(i));
            // The lookup must return this very node. Two children claiming the same row would fail
            // here, because the table can answer with only one of them.
            EXPECT_EQ(table->cellAtIndex(cell->getIdx()), cell);
            EXPECT_TRUE(cell->getPosition().equals(table->offsetFromIndex(cell->getIdx())));
        }
    }

    // The rows whose cells the view shows at this moment.
    static std::vector<unsigned int> rowsOnView(CCTableView* table) {
        std::vector<unsigned int> out;
        engine::CCArray* children = table->getContainer()->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            out.push_back(static_cast<CCTableViewCell*>(children->objectAtIndex(i))->getIdx());
        }
        // Recycling adds cells in scrolling order, so the children need not be in row order;
        // sorting lets tests compare plain lists and use front and back as the lowest and highest
        // row.
        std::sort(out.begin(), out.end());
        return out;
    }

    Rows rows;
    Listener listener;
};

TEST_F(CCTableViewTest, ThousandRowsKeepOnlyTheVisibleCellsAndRecycleThemWhileScrolling) {
    CCTableView* table = makeTable(1000, kCCTableViewFillTopDown);
    EXPECT_TRUE(table->getContentSize().equals(CCSize(100, 20000)));
    // The top of the list: rows 0 to 4 fill the 100 points exactly.
    EXPECT_EQ(rowsOnView(table), (std::vector<unsigned int>{0, 1, 2, 3, 4}));
    expectConsistent(table);
    const int madeAtStart = rows.made;

    // Scroll down the whole list in uneven steps.
    const float minY = table->minContainerOffset().y;
    // A step of 37 is no multiple of the row height 20, so the view's edges keep cutting through
    // rows, and it is shorter than the 100 point view, so no row is jumped over.
    for (float y = minY; y <= 0; y += 37) {
        table->setContentOffset(CCPoint(0, y), false);
        // A 100 point view that cuts through rows at both edges touches six of them; the limit
        // leaves room for one more.
        EXPECT_LE(table->getUsedCellCount(), 7u);
        expectConsistent(table);
    }
    // The steps end at -31 (-19900 + 537 * 37), so the end of the list has to be set explicitly.
    table->setContentOffset(CCPoint(0, 0), false);
    // Rows 995 to 999 fill container y 0 to 100. Row 994 begins exactly at 100 and counts as
    // visible because it touches the view's upper edge.
    EXPECT_EQ(rowsOnView(table), (std::vector<unsigned int>{994, 995, 996, 997, 998, 999}));
    // A thousand rows went by on a handful of nodes.
    EXPECT_GT(rows.requests, 900);
    // The start needs five cells; the allowance covers the extra ones used when rows are cut at
    // both edges.
    EXPECT_LE(rows.made, madeAtStart + 2);
    EXPECT_GT(listener.recycled, 900);
}

TEST_F(CCTableViewTest, TableWithoutRowsHasNoContentAndStaysSilent) {
    CCTableView* table = makeTable(0, kCCTableViewFillTopDown);
    EXPECT_TRUE(table->getContentSize().equals(CCSize(0, 0)));
    // With no rows, neither a new offset nor a reload may reach the delegate as a scroll.
    table->setContentOffset(CCPoint(0, -10), false);
    table->reloadData();
    EXPECT_EQ(listener.scrolls, 0);
    EXPECT_EQ(table->getUsedCellCount(), 0u);
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 5)), engine::CC_INVALID_INDEX);
}

TEST_F(CCTableViewTest, ShortListSitsAtTheTopOfTheViewInEitherFillOrder) {
    struct Case {
        engine::extension::CCTableViewFillOrder order;
        unsigned int topRow;
    };
    for (const Case& c : {Case{kCCTableViewFillTopDown, 0}, Case{kCCTableViewFillBottomUp, 2}}) {
        // Clears the counters and cell pointers left from the previous case, whose table has
        // already been removed. The object keeps its address, which is what the next table is
        // given.
        rows = Rows();
        CCTableView* table = makeTable(3, c.order);
        table->reloadData();
        EXPECT_EQ(table->getUsedCellCount(), 3u);
        // The top row's upper edge is on the view's upper edge (GL y 160).
        CCTableViewCell* top = table->cellAtIndex(c.topRow);
        ASSERT_NE(top, nullptr);
        // Three rows are 60 points high in a 100 point view, so a list resting on the bottom would
        // end at GL y 120. Local y 20 is the cell's upper edge, as rows are 20 high.
        const CCPoint corner = top->convertToWorldSpace(CCPoint(0, 20));
        EXPECT_FLOAT_EQ(corner.y, 160) << c.order;
        screen->removeChild(table, true);
    }
}

TEST_F(CCTableViewTest, IndexFromOffsetFollowsTheFillOrderAndBoundaries) {
    CCTableView* table = makeTable(10, kCCTableViewFillTopDown);
    // Ten rows make 200 points. Filled top down, row 0 covers y 180 to 200 and row 9 covers 0 to
    // 20.
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 199)), 0u);  // near the top
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 1)), 9u);
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 250)), 0u);  // above the rows: the first
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, -5)), engine::CC_INVALID_INDEX);
    // On the boundary 100 between rows 4 and 5, the search looks at row 4 first.
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 100)), 4u);
    table->setVerticalFillOrder(kCCTableViewFillBottomUp);
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 1)), 0u);
    // Filled bottom up, row n starts at 20 * n, so 70 falls in row 3, which covers 60 to 80.
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 70)), 3u);
}

TEST_F(CCTableViewTest, TapReportsPressHighlightThenReleaseAndTouched) {
    makeTable(10, kCCTableViewFillTopDown);
    listener.take();
    // The table spans GL y 60 to 160, so row 0 covers 140 to 160 and row 1 covers 120 to 140.
    begin(60, 150);  // the top row
    EXPECT_EQ(listener.take(), (EventsTableView{"pressed 0", "highlight 0"}));
    end(60, 150);
    // The tap itself comes last, so a handler that hides the list does so after the cell has been
    // unhighlighted and released.
    EXPECT_EQ(listener.take(), (EventsTableView{"unhighlight 0", "released 0", "touched 0"}));
}

TEST_F(CCTableViewTest, DragOffACellReleasesItWithoutATap) {
    makeTable(10, kCCTableViewFillTopDown);
    listener.take();
    begin(60, 150);
    move(60, 100);  // far past the drag threshold
    move(60, 90);
    end(60, 90);
    const EventsTableView events = listener.take();
    ASSERT_GE(events.size(), 4u);
    // Only the first four events are fixed by this check; the size assertion above keeps the
    // iterator range valid, and the count below rules out a tap anywhere in the log.
    EXPECT_EQ(EventsTableView(events.begin(), events.begin() + 4),
              (EventsTableView{"pressed 0", "highlight 0", "unhighlight 0", "released 0"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "touched 0"), 0);
}

TEST_F(CCTableViewTest, TapEndingOutsideTheTableReportsNothingMore) {
    CCTableView* table = makeTable(10, kCCTableViewFillTopDown);
    listener.take();
    begin(60, 150);
    ASSERT_EQ(listener.take(), (EventsTableView{"pressed 0", "highlight 0"}));
    // The finger stays put; the table moves away from under it before the release.
    table->setPosition(CCPoint(300, 60));
    end(60, 150);
    // The cell gets no unhighlight or release callback here, yet the table must still forget it,
    // as the next check shows.
    EXPECT_EQ(listener.take(), EventsTableView{});
    EXPECT_EQ(table->getTouchedCell(), nullptr);
}

TEST_F(CCTableViewTest, SecondFingerOnlyUnhighlightsTheTouchedCell) {
    makeTable(10, kCCTableViewFillTopDown);
    listener.take();
    begin(60, 150, 0);
    // A second finger ends the highlight but sends no release, and lifting either finger
    // afterwards stays silent.
    begin(70, 120, 1);
    EXPECT_EQ(listener.take(), (EventsTableView{"pressed 0", "highlight 0", "unhighlight 0"}));
    end(70, 120, 1);
    end(60, 150, 0);
    EXPECT_EQ(listener.take(), EventsTableView{});
}

// A list hidden while a finger is on it (by its own tap, or before the finger
// lifts) lets go of that finger: shown again, its next tap is a tap, not a
// second finger.
TEST_F(CCTableViewTest, ListHiddenUnderTheFingerAnswersTheNextTapOnceShownAgain) {
    struct Case {
        const char* name;
        bool hiddenByItsTap;
        EventsTableView atRelease;
    };
    const Case cases[] = {
        {"hidden by its tap", true, {"pressed 0", "highlight 0", "unhighlight 0", "released 0", "touched 0"}},
        {"hidden before the finger lifts", false, {"pressed 0", "highlight 0", "unhighlight 0", "released 0"}},
    };
    for (const Case& c : cases) {
        // Drops the events, counters and hideOnTouch setting of the previous case.
        listener = Listener();
        CCTableView* table = makeTable(10, kCCTableViewFillTopDown);
        listener.hideOnTouch = c.hiddenByItsTap;
        listener.take();
        begin(60, 150);
        if (!c.hiddenByItsTap) {
            // Hiding must end the touch with an unhighlight and a release but no tap. The log is
            // read after the finger lifts, so the check does not say which of the two steps sends
            // them.
            table->setVisible(false);
        }
        end(60, 150);
        EXPECT_EQ(listener.take(), c.atRelease) << c.name;
        EXPECT_FALSE(table->isVisible()) << c.name;
        EXPECT_EQ(table->getTouchedCell(), nullptr) << c.name;

        // Switched off so that the second tap leaves the list shown.
        listener.hideOnTouch = false;
        table->setVisible(true);
        begin(60, 130);  // the second row
        end(60, 130);
        EXPECT_EQ(listener.take(),
                  (EventsTableView{"pressed 1", "highlight 1", "unhighlight 1", "released 1", "touched 1"}))
            << c.name;
        screen->removeChild(table, true);
    }
}

TEST_F(CCTableViewTest, CancelUnhighlightsAndReleases) {
    makeTable(10, kCCTableViewFillTopDown);
    listener.take();
    begin(60, 150);
    cancel(60, 150);
    // The same sequence as a tap, without the final touched event.
    EXPECT_EQ(listener.take(), (EventsTableView{"pressed 0", "highlight 0", "unhighlight 0", "released 0"}));
}

TEST_F(CCTableViewTest, ReloadRecyclesEveryCellOnceResetsTheScrollAndReusesOldestFirst) {
    CCTableView* table = makeTable(50, kCCTableViewFillTopDown);
    // Fifty rows are 1000 points high, so the top is at -900. At -300 the view is 600 points, or
    // 30 rows, further down, well away from row 0.
    table->setContentOffset(CCPoint(0, -300), false);
    const std::vector<unsigned int> before = rowsOnView(table);
    ASSERT_NE(before.front(), 0u);
    const unsigned int used = table->getUsedCellCount();
    // The cells on view, in the order reload will recycle them (by row).
    std::vector<CCTableViewCell*> onView;
    for (unsigned int row : before) {
        onView.push_back(table->cellAtIndex(row));
    }
    // Cleared after the scroll above, so the numbers below belong to the reload alone.
    listener.recycled = 0;
    listener.scrolls = 0;
    rows.reused.clear();
    const int made = rows.made;

    table->reloadData();
    EXPECT_EQ(listener.recycled, static_cast<int>(used));
    EXPECT_EQ(listener.scrolls, 2);
    // The reload goes back to the top of the list instead of keeping the offset of -300.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_EQ(rowsOnView(table).front(), 0u);
    EXPECT_EQ(rows.made, made);
    ASSERT_GE(rows.reused.size(), onView.size());
    for (size_t i = 0; i < onView.size(); ++i) {
        // Compares node addresses: the cell recycled first must be the first one handed out again,
        // so the pool works as a queue.
        EXPECT_EQ(rows.reused[i], onView[i]) << i;
    }
    expectConsistent(table);
}

TEST_F(CCTableViewTest, FillOrderChangeReloadsOnlyATableWithCells) {
    CCTableView* table = makeTable(10, kCCTableViewFillTopDown);
    const int requests = rows.requests;
    // Setting the order it already has must not ask the data source for a single cell.
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    EXPECT_EQ(rows.requests, requests);
    table->setVerticalFillOrder(kCCTableViewFillBottomUp);
    EXPECT_GT(rows.requests, requests);
    EXPECT_EQ(rowsOnView(table).back(), 9u);  // the top of a bottom-up list shows the last rows
    // The view covers y 100 to 200, which is rows 5 to 9; row 4 ends exactly at 100 and may be
    // counted as touching the edge.
    EXPECT_GE(rowsOnView(table).front(), 4u);

    // Sets the shared row count to 0 as well, so the first table must not be reloaded from here
    // on.
    CCTableView* empty = makeTable(0, kCCTableViewFillBottomUp);
    empty->setVerticalFillOrder(kCCTableViewFillTopDown);
    EXPECT_EQ(empty->getVerticalFillOrder(), kCCTableViewFillTopDown);
    EXPECT_EQ(empty->getUsedCellCount(), 0u);
}

TEST_F(CCTableViewTest, GrowingRowCountWithoutReloadNeverReadsPastTheMeasuredRows) {
    CCTableView* table = makeTable(3, kCCTableViewFillBottomUp);
    rows.count = 500;  // the data changed; the owner has not reloaded yet
    // The table has measured three rows, 60 points in all. Scrolling, updating and searching must
    // keep to those three even though the data source now answers 500.
    table->setContentOffset(CCPoint(0, -40), false);
    table->updateCellAtIndex(400);
    EXPECT_EQ(table->cellAtIndex(400), nullptr);
    // Offset 5000 would lie in the middle of 500 rows, but it is beyond the measured ones.
    EXPECT_EQ(table->indexFromOffset(CCPoint(0, 5000)), engine::CC_INVALID_INDEX);
    table->reloadData();
    // The reload takes in the new count: 500 rows of 20 points.
    EXPECT_TRUE(table->getContentSize().equals(CCSize(100, 10000)));
}

}  // namespace
}  // namespace enginetest
