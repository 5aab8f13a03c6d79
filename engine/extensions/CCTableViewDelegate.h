// What a table view tells the screen that owns it: taps, presses, releases
// and highlighting of cells, cells about to be recycled, and scrolling.
// Locations are the touch's view coordinates (design points, origin top
// left).
#pragma once

#include "engine/CCGeometry.h"
#include "engine/extensions/CCScrollViewDelegate.h"

namespace engine {
namespace extension {

class CCTableView;
class CCTableViewCell;

class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    // A plain tap ended inside the table on the cell it went down on.
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellTouchedAt(CCTableView* table, CCTableViewCell* cell, const CCPoint&) {
        tableCellTouched(table, cell);
    }
    virtual void tableCellHighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellUnhighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellPressed(CCTableView*, CCTableViewCell*, const CCPoint&) {}
    virtual void tableCellReleased(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellAlternateTouched(CCTableView*, CCTableViewCell*, const CCPoint&) {}
    virtual void tableCellWillRecycle(CCTableView*, CCTableViewCell*) {}
};

}  // namespace extension
}  // namespace engine
