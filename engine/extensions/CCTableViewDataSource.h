// What a table view asks of the screen that owns it: how many rows, how big
// each is, and the cell for a row (normally a recycled one from
// CCTableView::dequeueCell, filled in again).
#pragma once

#include "engine/CCGeometry.h"

namespace engine {
namespace extension {

class CCTableView;
class CCTableViewCell;

class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() = default;

    // Size of one row; by default every row has the table's cell size.
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int) { return cellSizeForTable(table); }
    virtual CCSize cellSizeForTable(CCTableView*) { return CCSize(0, 0); }
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

}  // namespace extension
}  // namespace engine
