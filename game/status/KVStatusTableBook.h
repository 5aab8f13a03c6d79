// A tab of the holds whose list is one table of equal rows: it answers the
// table's questions (row size, count, the cell for a row, a touch) and
// leaves making, filling and choosing a row to the screen.
#pragma once

#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/status/KVStatusCargoBook.h"

namespace engine {
namespace extension {
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVStatusTableBook : public KVStatusCargoBook,
                          public engine::extension::CCTableViewDataSource,
                          public engine::extension::CCTableViewDelegate {
public:
    int getRowCount() const { return m_rowCount; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    // A row chosen by a touch or a test.
    virtual void onRowTapped(int index) = 0;

    // ---- The table
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    explicit KVStatusTableBook(int rowHeight) : m_rowHeight(rowHeight) {}
    engine::extension::CCScrollView* pagedView() override;
    // A new, empty cell of the row's size, and a cell filled for a row.
    virtual engine::extension::CCTableViewCell* newCell() = 0;
    virtual void fillCell(engine::extension::CCTableViewCell* cell, int index) = 0;

    int m_rowCount = 0;
    int m_rowWidth = 0;
    int m_rowHeight;
};
