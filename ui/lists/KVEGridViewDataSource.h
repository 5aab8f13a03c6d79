// What a grid view asks of its screen: the row size (cellSizeForTable, as
// for any table) and one node per item. The grid's rows are built here from
// those item nodes, recycling the nodes of reused cells.
#pragma once

#include "engine/extensions/CCTableViewDataSource.h"

class KVEGridView;

namespace engine {
class CCNode;
}

// Tag of a row cell's item node in column c: base + c.
constexpr int kKVEGridItemTagBase = 20000;

class KVEGridViewDataSource : public engine::extension::CCTableViewDataSource {
public:
    ~KVEGridViewDataSource() override;

    // Rows of the grid, filled from itemForIndex.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int row) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    // The node of one item: node is the one that showed an item at that
    // place before (update and return it), or null (make a new one).
    virtual engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) = 0;
};
