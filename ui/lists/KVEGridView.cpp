/*
 * Lays a flat list of items out as table rows of m_columns places and maps a touch back to the
 * item under it. rowCount and itemIndexAt work from the current layout fields. The data source
 * asks the first how many rows to fill, and the delegate asks the second which item was hit.
 */
#include "ui/lists/KVEGridView.h"

#include <cmath>

#include "ui/lists/KVEGridViewDataSource.h"

using engine::CCPoint;
using engine::CCSize;

KVEGridView::KVEGridView() : m_columns(0), m_itemSize(0, 0), m_leftMargin(0), m_itemCount(0) {}

KVEGridView::~KVEGridView() = default;

KVEGridView* KVEGridView::create(KVEGridViewDataSource* dataSource, const CCSize& viewSize, int columns,
                                 const CCSize& itemSize, int leftMargin, int itemCount) {
    auto* grid = new KVEGridView();
    grid->setColumns(columns);
    grid->setItemSize(itemSize);
    grid->setLeftMargin(leftMargin);
    grid->setItemCount(itemCount);
    grid->initWithViewSize(viewSize, nullptr);
    grid->autorelease();
    // The two layout calls below ask the data source for the row count, so the source, the columns
    // and the item count must be set before them.
    grid->setDataSource(dataSource);
    grid->updateCellPositions();
    grid->updateContentSize();
    return grid;
}

int KVEGridView::getColumns() {
    return m_columns;
}
void KVEGridView::setColumns(int columns) {
    m_columns = columns;
}
CCSize KVEGridView::getItemSize() {
    return m_itemSize;
}
void KVEGridView::setItemSize(CCSize itemSize) {
    m_itemSize = itemSize;
}
int KVEGridView::getLeftMargin() {
    return m_leftMargin;
}
void KVEGridView::setLeftMargin(int leftMargin) {
    m_leftMargin = leftMargin;
}
int KVEGridView::getItemCount() {
    return m_itemCount;
}
void KVEGridView::setItemCount(int itemCount) {
    m_itemCount = itemCount;
}

unsigned int KVEGridView::rowCount() {
    if (m_columns < 1) {
        return 0;
    }
    // A part-filled last row counts as a whole one: 7 items in 3 columns give 3 rows.
    const double rows = std::ceil(static_cast<float>(m_itemCount) / static_cast<float>(m_columns));
    return rows > 0 ? static_cast<unsigned int>(rows) : 0;
}

int KVEGridView::itemIndexAt(const CCPoint& point, unsigned int row) {
    if (m_columns < 1 || m_itemSize.width <= 0) {
        return -1;
    }
    // The table reports the touch in its own view coordinates; the grid's
    // position is taken off so that x runs from the row's left edge.
    const int x = static_cast<int>(point.x - getPositionX());
    int column = static_cast<int>(static_cast<float>(x) / m_itemSize.width);
    // A touch right of the last column counts for that column: x 250 at width 100 gives 2, cut to
    // 1 with 2 columns.
    if (column > m_columns - 1) {
        column = m_columns - 1;
    }
    // With 4 columns, row 2 and column 1 give 9, which is an empty place when there are 9 items (0
    // to 8).
    const long long index = column + static_cast<long long>(m_columns) * row;
    return index >= 0 && index < m_itemCount ? static_cast<int>(index) : -1;
}
