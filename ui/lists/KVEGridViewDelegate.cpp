/*
 * Turns the row callbacks of a table into item callbacks of a grid. Touches, presses and alternate
 * touches go through itemUnder, which asks the grid for the item index, and are dropped when it is
 * -1. A release is passed on without an index.
 */
#include "ui/lists/KVEGridViewDelegate.h"

#include "engine/extensions/CCTableViewCell.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

namespace {

// The grid and the item under a touch on a cell; index -1 for none.
struct TouchedItem {
    KVEGridView* grid;
    int index;
};

TouchedItem itemUnder(CCTableView* table, CCTableViewCell* cell, const CCPoint& point) {
    auto* grid = dynamic_cast<KVEGridView*>(table);
    // An index of 0 or more therefore also means that grid is not null, which the callers rely on.
    if (grid == nullptr || cell == nullptr) {
        return {grid, -1};
    }
    return {grid, grid->itemIndexAt(point, cell->getIdx())};
}

}  // namespace

KVEGridViewDelegate::~KVEGridViewDelegate() = default;

// Left empty because the plain callback has no point to find a column with; tableCellTouchedAt
// reports the touch instead.
void KVEGridViewDelegate::tableCellTouched(CCTableView*, CCTableViewCell*) {}

void KVEGridViewDelegate::tableCellTouchedAt(CCTableView* table, CCTableViewCell* cell, const CCPoint& point) {
    const TouchedItem touched = itemUnder(table, cell, point);
    if (touched.index >= 0) {
        itemTouched(touched.grid, cell, touched.index);
    }
}

void KVEGridViewDelegate::tableCellPressed(CCTableView* table, CCTableViewCell* cell, const CCPoint& point) {
    const TouchedItem touched = itemUnder(table, cell, point);
    if (touched.index >= 0) {
        itemPressed(touched.grid, cell, touched.index, point);
    }
}

void KVEGridViewDelegate::tableCellReleased(CCTableView* table, CCTableViewCell* cell) {
    // No item is looked up, so a release arrives even when its press hit an empty place; grid is
    // null if the table is not a grid.
    itemReleased(dynamic_cast<KVEGridView*>(table), cell);
}

void KVEGridViewDelegate::tableCellAlternateTouched(CCTableView* table, CCTableViewCell* cell, const CCPoint& point) {
    const TouchedItem touched = itemUnder(table, cell, point);
    if (touched.index >= 0) {
        itemAltTouched(touched.grid, cell, touched.index);
    }
}

void KVEGridViewDelegate::itemAltTouched(KVEGridView*, CCTableViewCell*, int) {}

void KVEGridViewDelegate::itemPressed(KVEGridView*, CCTableViewCell*, int, const CCPoint&) {}

void KVEGridViewDelegate::itemReleased(KVEGridView*, CCTableViewCell*) {}
