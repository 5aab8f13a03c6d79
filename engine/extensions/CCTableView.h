// A scroll view showing a long list of rows while only the visible rows have
// nodes. Rows are cells built by the data source; cells whose rows scroll
// out of view are recycled into a free list and handed back for reuse. Every
// list screen of the game (tables, command lists, grids, stash, exchange,
// crew and status lists) is one or a subclass.
#pragma once

#include <set>
#include <vector>

#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCScrollViewDelegate.h"

namespace engine {
namespace extension {

class CCArrayForObjectSorting;
class CCTableViewCell;
class CCTableViewDataSource;
class CCTableViewDelegate;

enum CCTableViewFillOrder {
    kCCTableViewFillTopDown = 0,   // row 0 at the top of the container
    kCCTableViewFillBottomUp = 1,  // row 0 at the bottom
};

class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    // Creation: the data source is asked for rows and visible cells already
    // here, so it must be ready.
    CCTableView();
    ~CCTableView() override;
    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& viewSize);
    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& viewSize, CCNode* container);
    bool initWithViewSize(const CCSize& viewSize, CCNode* container) override;

    // Owner links (not owned).
    CCTableViewDataSource* getDataSource() const { return m_pDataSource; }
    void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
    CCTableViewDelegate* getDelegate() const { return m_pTableViewDelegate; }
    void setDelegate(CCTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }

    // Fill order: a change on a table with cells reloads it.
    void setVerticalFillOrder(CCTableViewFillOrder order);
    CCTableViewFillOrder getVerticalFillOrder() const { return m_eVordering; }

    // Rebuilds every row and resets the scroll position.
    void reloadData();
    // Asks the data source again for one row's cell.
    void updateCellAtIndex(unsigned int idx);
    // The cell on view for a row; null when none.
    CCTableViewCell* cellAtIndex(unsigned int idx);
    // The cell recycled longest ago, autoreleased; null when none.
    CCTableViewCell* dequeueCell();

    // Row index at a point in container space; CC_INVALID_INDEX outside the rows.
    unsigned int indexFromOffset(CCPoint offset);
    // Lower-left corner of a row's cell in container space.
    CCPoint offsetFromIndex(unsigned int idx);

    // Queries for the owner and tests.
    unsigned int getUsedCellCount() const;
    unsigned int getFreedCellCount() const;
    CCTableViewCell* getTouchedCell() const { return m_pTouchedCell; }

    // Scroll-view notifications: scrolling recycles and fills rows.
    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

    // Touches wrap the scroll view's and report cells to the delegate.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    // The table answers taps on its cells itself (tableCellTouchedAt).
    bool sharesTouchWithContent() override { return false; }

protected:
    // Row starts along the scroll axis, from the data source's sizes.
    void updateCellPositions();
    // Sizes the container to the rows; resets the offset when the direction changed.
    void updateContentSize();

private:
    CCPoint rawOffsetFromIndex(unsigned int idx);
    int rawIndexFromOffset(const CCPoint& offset);
    unsigned int rowCount();
    void moveCellOutOfSight(CCTableViewCell* cell);
    void setIndexForCell(unsigned int idx, CCTableViewCell* cell);
    void addCellIfNecessary(CCTableViewCell* cell);
    // The table's rectangle (its view) in world space, for touch ends.
    CCRect worldBox();
    // Unhighlights and releases the cell under the finger, which no longer is.
    void letGoOfTouchedCell();

    CCTableViewCell* m_pTouchedCell;  // not owned; null = none
    CCTableViewFillOrder m_eVordering;
    std::set<unsigned int> m_pIndices;          // rows that have a cell
    std::vector<float> m_vCellsPositions;       // count + 1 row starts
    CCArrayForObjectSorting* m_pCellsUsed;      // owned; cells on view, by row
    CCArrayForObjectSorting* m_pCellsFreed;     // owned; recycled, oldest first
    CCTableViewDataSource* m_pDataSource;       // not owned; null = none
    CCTableViewDelegate* m_pTableViewDelegate;  // not owned; null = none
    int m_eOldDirection;                        // direction of the last offset reset; -1 = none
};

}  // namespace extension
}  // namespace engine
