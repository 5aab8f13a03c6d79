/*
 * Keeps cells for the rows that meet the view and recycles the others. Row sizes from the data
 * source are summed into a table of row starts; a binary search in it turns the scroll offset into
 * a first and a last row, cells outside that span move to the free list, and rows without a cell
 * are requested from the data source. Rows have to be measured before the content is sized, and
 * the content sized before cells are placed. Touches pass through the scroll view, while presses,
 * releases and taps on cells go to the table delegate.
 */
#include "engine/extensions/CCTableView.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCTouch.h"
#include "engine/extensions/CCArrayForObjectSorting.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"

namespace engine {
namespace extension {

namespace {

// The new list carries one reference that belongs to the caller, so each list made here is paired
// with a release in the destructor or in reloadData.
CCArrayForObjectSorting* newCellList() {
    return new CCArrayForObjectSorting();
}

CCTableViewCell* cellAt(CCArray* cells, unsigned int index) {
    return dynamic_cast<CCTableViewCell*>(cells->objectAtIndex(index));
}

}  // namespace

CCTableView::CCTableView()
    : m_pTouchedCell(nullptr),
      m_eVordering(kCCTableViewFillBottomUp),
      m_pCellsUsed(nullptr),
      m_pCellsFreed(nullptr),
      m_pDataSource(nullptr),
      m_pTableViewDelegate(nullptr),
      m_eOldDirection(-1) {}

CCTableView::~CCTableView() {
    // The lists are made in initWithViewSize after the base part succeeds, so a table that was
    // merely constructed still has null here.
    if (m_pCellsUsed != nullptr) {
        m_pCellsUsed->release();
    }
    if (m_pCellsFreed != nullptr) {
        m_pCellsFreed->release();
    }
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& viewSize, CCNode* container) {
    auto* table = new CCTableView();
    table->initWithViewSize(viewSize, container);
    table->autorelease();
    table->setDataSource(dataSource);
    // Measuring comes first because updateContentSize reads the total length from the last
    // position entry.
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool CCTableView::initWithViewSize(const CCSize& viewSize, CCNode* container) {
    if (!CCScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    m_pCellsUsed = newCellList();
    m_pCellsFreed = newCellList();
    m_pIndices.clear();
    m_eVordering = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    // The qualified name is needed because this class's own setDelegate hides the base one and
    // stores the table delegate instead. This link is what brings scroll notifications to
    // scrollViewDidScroll.
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewFillOrder order) {
    if (m_eVordering == order) {
        return;
    }
    m_eVordering = order;
    if (m_pCellsUsed->count() > 0) {
        reloadData();
    }
}

unsigned int CCTableView::getUsedCellCount() const {
    return m_pCellsUsed->count();
}

unsigned int CCTableView::getFreedCellCount() const {
    return m_pCellsFreed->count();
}

unsigned int CCTableView::rowCount() {
    return m_pDataSource != nullptr ? m_pDataSource->numberOfCellsInTableView(this) : 0;
}

// Row geometry ---------------------------------------------------------------

void CCTableView::updateCellPositions() {
    const unsigned int count = rowCount();
    // There is one entry more than there are rows: rows 40, 60 and 50 long give 0, 40, 100, 150.
    // Row i then spans entries i and i + 1, and the last entry is the total length.
    m_vCellsPositions.resize(count + 1, 0.0f);
    if (count == 0) {
        return;
    }
    float sum = 0;
    for (unsigned int i = 0; i < count; ++i) {
        m_vCellsPositions[i] = sum;
        const CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        sum += m_eDirection == kCCScrollViewDirectionHorizontal ? size.width : size.height;
    }
    m_vCellsPositions[count] = sum;
}

void CCTableView::updateContentSize() {
    CCSize size(0, 0);
    const unsigned int count = rowCount();
    // The total is read only if the last layout measured this many rows. If the data source
    // reports more by now, the size stays (0, 0).
    if (count != 0 && count < m_vCellsPositions.size()) {
        const float length = m_vCellsPositions[count];
        size = m_eDirection == kCCScrollViewDirectionHorizontal ? CCSize(length, m_tViewSize.height)
                                                                : CCSize(m_tViewSize.width, length);
    }
    setContentSize(size);
    // This holds at the first layout, after a direction change and after reloadData, which sets
    // the old direction back to -1. Otherwise the offset is not reset here.
    if (m_eOldDirection != m_eDirection) {
        // Show the left end, or the top of a vertical list.
        if (m_eDirection == kCCScrollViewDirectionHorizontal) {
            setContentOffset(CCPoint(0, 0), false);
        } else {
            setContentOffset(CCPoint(0, minContainerOffset().y), false);
        }
        m_eOldDirection = m_eDirection;
    }
}

CCPoint CCTableView::rawOffsetFromIndex(unsigned int idx) {
    const float start = m_vCellsPositions[idx];
    return m_eDirection == kCCScrollViewDirectionHorizontal ? CCPoint(start, 0) : CCPoint(0, start);
}

CCPoint CCTableView::offsetFromIndex(unsigned int idx) {
    CCPoint offset = rawOffsetFromIndex(idx);
    // Row starts count up from row 0 while y grows from the bottom, so top-down order mirrors them
    // and also subtracts the row's height to reach its lower corner. In a container 300 high, row
    // 0 with height 100 lands at y = 200.
    if (m_eVordering == kCCTableViewFillTopDown) {
        offset.y =
            m_pContainer->getContentSize().height - offset.y - m_pDataSource->tableCellSizeForIndex(this, idx).height;
    }
    return offset;
}

int CCTableView::rawIndexFromOffset(const CCPoint& offset) {
    // The row starts were measured at the last layout: never search past them,
    // even when the data source already reports more rows.
    const unsigned int known = static_cast<unsigned int>(m_vCellsPositions.size()) - 1;
    int high = static_cast<int>(std::min(rowCount(), known)) - 1;
    // With no positions measured, known has wrapped to the largest unsigned value and limits
    // nothing, so the empty test must come before the search reads an entry.
    if (m_vCellsPositions.empty() || high < 0) {
        return 0;
    }
    const float search = m_eDirection == kCCScrollViewDirectionHorizontal ? offset.x : offset.y;
    int low = 0;
    while (high >= low) {
        const int mid = low + (high - low) / 2;
        const float start = m_vCellsPositions[mid];
        const float end = m_vCellsPositions[mid + 1];
        // Both ends count as inside, so a point on a shared edge goes to whichever row is probed
        // first. With starts 0, 50, 100 a search for 50 gives row 0; with 0, 50, 100, 150 it gives
        // row 1.
        if (search >= start && search <= end) {
            return mid;
        }
        if (search < start) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    // A point before the first row leaves low at 0 and counts as row 0. Past the last row low has
    // moved beyond it, and -1 reports a miss.
    return low <= 0 ? 0 : -1;
}

unsigned int CCTableView::indexFromOffset(CCPoint offset) {
    const int maxIdx = static_cast<int>(rowCount()) - 1;
    if (m_eVordering == kCCTableViewFillTopDown) {
        // Mirrors the point into the direction in which row starts are summed: y = 250 in a
        // container 300 high becomes 50, which is in row 0 if that row is 100 high.
        offset.y = m_pContainer->getContentSize().height - offset.y;
    }
    int index = rawIndexFromOffset(offset);
    if (index != -1) {
        index = std::max(0, index);
        // Catches the empty table: the raw search answers 0 there, but maxIdx is -1, so the result
        // becomes invalid.
        if (index > maxIdx) {
            index = -1;
        }
    }
    return index == -1 ? CC_INVALID_INDEX : static_cast<unsigned int>(index);
}

// Cells ----------------------------------------------------------------------

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) {
    if (m_pIndices.count(idx) == 0) {
        return nullptr;
    }
    return dynamic_cast<CCTableViewCell*>(m_pCellsUsed->objectWithObjectID(idx));
}

CCTableViewCell* CCTableView::dequeueCell() {
    if (m_pCellsFreed->count() == 0) {
        return nullptr;
    }
    CCTableViewCell* cell = cellAt(m_pCellsFreed, 0);
    // The extra reference keeps the cell alive when the free list lets go of it; autorelease then
    // gives that reference back later, so a caller that wants to keep the cell must add or retain
    // it.
    cell->retain();
    m_pCellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

// The order matters. The cell joins the free list before it leaves the used list, so one of them
// holds it throughout, and reset comes after the index set is updated because it wipes the row
// number that erase needs.
void CCTableView::moveCellOutOfSight(CCTableViewCell* cell) {
    if (m_pTableViewDelegate != nullptr) {
        m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    }
    m_pCellsFreed->addObject(cell);
    m_pCellsUsed->removeSortedObject(cell);
    m_pIndices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == m_pContainer) {
        m_pContainer->removeChild(cell, true);
    }
}

void CCTableView::setIndexForCell(unsigned int idx, CCTableViewCell* cell) {
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

// Call this after setIndexForCell: both the sorted list and the index set file the cell under the
// row number it has at this moment.
void CCTableView::addCellIfNecessary(CCTableViewCell* cell) {
    if (cell->getParent() != m_pContainer) {
        m_pContainer->addChild(cell, cell->getZOrder(), cell->getTag());
    }
    m_pCellsUsed->insertSortedObject(cell);
    m_pIndices.insert(cell->getIdx());
}

void CCTableView::updateCellAtIndex(unsigned int idx) {
    if (idx == CC_INVALID_INDEX) {
        return;
    }
    const unsigned int count = rowCount();
    // A row the last layout did not measure has no place yet.
    if (count == 0 || idx > count - 1 || idx + 1 >= m_vCellsPositions.size()) {
        return;
    }
    // Recycling the old cell before asking the data source lets dequeueCell hand that same cell
    // back for the row when no other is free.
    if (CCTableViewCell* old = cellAtIndex(idx)) {
        moveCellOutOfSight(old);
    }
    CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
    if (cell == nullptr) {
        return;  // the row stays empty rather than crashing the table
    }
    setIndexForCell(idx, cell);
    addCellIfNecessary(cell);
}

void CCTableView::reloadData() {
    // Makes updateContentSize below treat the direction as changed, which resets the scroll
    // offset.
    m_eOldDirection = -1;
    for (unsigned int i = 0; i < m_pCellsUsed->count(); ++i) {
        CCTableViewCell* cell = cellAt(m_pCellsUsed, i);
        if (cell == nullptr) {
            break;
        }
        if (m_pTableViewDelegate != nullptr) {
            m_pTableViewDelegate->tableCellWillRecycle(this, cell);
        }
        // The used list is not shortened inside the loop, so the index stays valid; it is replaced
        // as a whole afterwards, when the free list already holds the cells.
        m_pCellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == m_pContainer) {
            m_pContainer->removeChild(cell, true);
        }
    }
    m_pIndices.clear();
    m_pCellsUsed->release();
    m_pCellsUsed = newCellList();

    updateCellPositions();
    updateContentSize();
    if (rowCount() > 0) {
        scrollViewDidScroll(this);
    }
}

// Scrolling ------------------------------------------------------------------

void CCTableView::scrollViewDidScroll(CCScrollView*) {
    const unsigned int count = rowCount();
    if (count == 0) {
        return;
    }
    if (m_pTableViewDelegate != nullptr) {
        m_pTableViewDelegate->scrollViewDidScroll(this);
    }
    const unsigned int maxIdx = count - 1;
    const float viewHeight = m_tViewSize.height / m_pContainer->getScaleY();
    // The container moves opposite to the view, so the negated offset is the view's lower-left
    // corner. With the container at y = -120, a view 200 high and ten rows of 50, bottom-up order
    // finds rows 2 to 6 (120 to 320). Top-down order starts from the upper edge instead and finds
    // rows 3 to 7.
    CCPoint offset = getContentOffset() * -1;
    if (m_eVordering == kCCTableViewFillTopDown) {
        offset.y += viewHeight;
    }
    unsigned int startIdx = indexFromOffset(offset);
    // A miss means the edge lies past the last row, as in an overshoot, so the last row is used.
    if (startIdx == CC_INVALID_INDEX) {
        startIdx = maxIdx;
    }
    offset.y += m_eVordering == kCCTableViewFillTopDown ? -viewHeight : viewHeight;
    offset.x += m_tViewSize.width / m_pContainer->getScaleX();
    unsigned int endIdx = indexFromOffset(offset);
    if (endIdx == CC_INVALID_INDEX) {
        endIdx = maxIdx;
    }

    // The used list is sorted by row, so cells to recycle sit at its two ends and each loop can
    // stop at the first cell that stays.
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* first = cellAt(m_pCellsUsed, 0);
        if (first->getIdx() >= startIdx) {
            break;
        }
        moveCellOutOfSight(first);
    }
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* last = cellAt(m_pCellsUsed, m_pCellsUsed->count() - 1);
        const unsigned int idx = last->getIdx();
        if (!(idx <= maxIdx && idx > endIdx)) {
            break;
        }
        moveCellOutOfSight(last);
    }
    for (unsigned int i = startIdx; i <= endIdx && i != CC_INVALID_INDEX; ++i) {
        // Rows that already have a cell are left alone. A row for which the data source returned
        // null is not in the set, so it is asked for again at the next scroll.
        if (m_pIndices.count(i) == 0) {
            updateCellAtIndex(i);
        }
    }
}

void CCTableView::scrollViewDidZoom(CCScrollView*) {}

// Touches --------------------------------------------------------------------

CCRect CCTableView::worldBox() {
    CCRect box =
        CCRectApplyAffineTransform(CCRect(0, 0, m_tViewSize.width, m_tViewSize.height), nodeToParentTransform());
    if (m_pParent != nullptr) {
        box.origin = m_pParent->convertToWorldSpace(box.origin);
    }
    return box;
}

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!m_bVisible) {
        return false;
    }
    const bool claimed = CCScrollView::ccTouchBegan(touch, event);
    // The base call comes first because it updates the tracked touches; a count of 1 marks the
    // first finger.
    if (m_pTouches->count() == 1) {
        const unsigned int index = indexFromOffset(m_pContainer->convertTouchToNodeSpace(touch));
        m_pTouchedCell = index == CC_INVALID_INDEX ? nullptr : cellAtIndex(index);
        // An alternate touch remembers its cell without reporting a press, and ccTouchEnded later
        // reports it as an alternate tap. A hover is pressed but not highlighted.
        if (m_pTouchedCell != nullptr && m_pTableViewDelegate != nullptr && !touch->isAlternate()) {
            m_pTableViewDelegate->tableCellPressed(this, m_pTouchedCell, touch->getLocationInView());
            if (!touch->isHover()) {
                m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
            }
        }
    } else if (m_pTouchedCell != nullptr) {
        // A second finger turns the tap into a pinch.
        if (m_pTableViewDelegate != nullptr) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        }
        m_pTouchedCell = nullptr;
    }
    return claimed;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    if (touch->isAlternate() || touch->isHover()) {
        return;
    }
    CCScrollView::ccTouchMoved(touch, event);
    if (isTouchMoved()) {
        // The tap became a drag.
        letGoOfTouchedCell();
    }
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!m_bVisible) {
        // Hidden under the finger: no tap, but the cell and the touch are let go.
        letGoOfTouchedCell();
        CCScrollView::ccTouchEnded(touch, event);
        return;
    }
    if (m_pTouchedCell != nullptr) {
        CCTableViewCell* cell = m_pTouchedCell;
        // Cleared before the delegate is called, so a callback that looks at the table no longer
        // finds a touched cell.
        m_pTouchedCell = nullptr;
        if (worldBox().containsPoint(touch->getLocation()) && m_pTableViewDelegate != nullptr) {
            const CCPoint location = touch->getLocationInView();
            if (touch->isHover()) {
                m_pTableViewDelegate->tableCellReleased(this, cell);
            } else {
                m_pTableViewDelegate->tableCellUnhighlight(this, cell);
                m_pTableViewDelegate->tableCellReleased(this, cell);
                if (touch->isAlternate()) {
                    m_pTableViewDelegate->tableCellAlternateTouched(this, cell, location);
                } else {
                    m_pTableViewDelegate->tableCellTouchedAt(this, cell, location);
                }
            }
        }
    }
    CCScrollView::ccTouchEnded(touch, event);
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    if (touch->isAlternate() || touch->isHover()) {
        return;
    }
    CCScrollView::ccTouchCancelled(touch, event);
    letGoOfTouchedCell();
}

// The pointer is cleared first, so repeated calls, such as one for each move of a drag, notify the
// delegate once.
void CCTableView::letGoOfTouchedCell() {
    if (m_pTouchedCell == nullptr) {
        return;
    }
    CCTableViewCell* cell = m_pTouchedCell;
    m_pTouchedCell = nullptr;
    if (m_pTableViewDelegate != nullptr) {
        m_pTableViewDelegate->tableCellUnhighlight(this, cell);
        m_pTableViewDelegate->tableCellReleased(this, cell);
    }
}

}  // namespace extension
}  // namespace engine
