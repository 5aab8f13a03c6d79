/*
 * Answers a table's callbacks from the row count and sizes kept in the class, and turns a touched
 * cell into a row index for the screen. A cell is either recycled or newly made, and is filled in
 * both cases, so fillCell must overwrite whatever an earlier row left in it.
 */
#include "game/status/KVStatusTableBook.h"

#include <algorithm>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"

engine::extension::CCScrollView* KVStatusTableBook::pagedView() {
    return m_tableView;
}

engine::CCSize KVStatusTableBook::cellSizeForTable(engine::extension::CCTableView*) {
    return engine::CCSize(static_cast<float>(m_rowWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVStatusTableBook::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // A negative count becomes 0; cast directly, -1 would turn into a huge unsigned row count.
    return static_cast<unsigned int>(std::max(m_rowCount, 0));
}

void KVStatusTableBook::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    if (cell != nullptr) onRowTapped(static_cast<int>(cell->getIdx()));
}

engine::extension::CCTableViewCell* KVStatusTableBook::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = newCell();
    fillCell(cell, static_cast<int>(index));
    return cell;
}
