/*
 * Builds the rows of a grid from the nodes its screen supplies. The table asks for a row, a
 * recycled or new cell is taken, and refillCell goes through its columns, finding earlier item
 * nodes by tag. Nodes stay children of their cell, so scrolling updates them instead of making
 * them again.
 */
#include "ui/lists/KVEGridViewDataSource.h"

#include "engine/CCNode.h"
#include "ui/lists/KVEGridView.h"
#include "ui/lists/KVEGridViewCellDefault.h"

using engine::CCNode;
using engine::CCPoint;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

namespace {

void placeItem(CCTableViewCell* cell, CCNode* item, KVEGridView* grid, int column) {
    // The screen may have no node for an item; the place then stays empty and is asked for again
    // at the next refill.
    if (item == nullptr) {
        return;
    }
    item->setPosition(CCPoint(grid->getLeftMargin() + grid->getItemSize().width * column, 0));
    item->setAnchorPoint(CCPoint(0, 0));
    item->setVisible(true);
    cell->addChild(item, item->getZOrder(), kKVEGridItemTagBase + column);
}

// Reused cells keep their item nodes: places past the item count are only
// hidden, so a later, longer list can show them again.
void refillCell(KVEGridViewDataSource* source, KVEGridView* grid, CCTableViewCell* cell, unsigned int row) {
    const int columns = grid->getColumns();
    for (int column = 0; column < columns; ++column) {
        // With 3 columns, row 2 and column 1 give item 7, which is past the end of a 7-item list.
        const int index = column + columns * static_cast<int>(row);
        CCNode* item = cell->getChildByTag(kKVEGridItemTagBase + column);
        if (item == nullptr) {
            if (index < grid->getItemCount()) {
                placeItem(cell, source->itemForIndex(grid, index, nullptr), grid, column);
            }
        } else if (index >= grid->getItemCount()) {
            item->setVisible(false);
        } else {
            // The result is made visible but not added to the cell, so itemForIndex must return
            // the node it was handed here.
            CCNode* updated = source->itemForIndex(grid, index, item);
            if (updated != nullptr) {
                updated->setVisible(true);
            }
        }
    }
}

}  // namespace

KVEGridViewDataSource::~KVEGridViewDataSource() = default;

CCTableViewCell* KVEGridViewDataSource::tableCellAtIndex(CCTableView* table, unsigned int row) {
    auto* grid = dynamic_cast<KVEGridView*>(table);
    CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVEGridViewCellDefault::create();
    }
    if (grid != nullptr) {
        refillCell(this, grid, cell, row);
    }
    return cell;
}

unsigned int KVEGridViewDataSource::numberOfCellsInTableView(CCTableView* table) {
    auto* grid = dynamic_cast<KVEGridView*>(table);
    return grid != nullptr ? grid->rowCount() : 0;
}
