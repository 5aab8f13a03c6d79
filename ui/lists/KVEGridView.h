// A table view that shows items in a grid: each table row lays several items
// side by side. Screens with icon grids (crew, awards, mission items,
// unlocks, the card roller, combat rosters) use it, mostly through the panel
// builder's grid panel. The screen answers KVEGridViewDataSource for the item
// nodes and KVEGridViewDelegate for item touches; the grid turns the table's
// row-level callbacks into item-level ones.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/extensions/CCTableView.h"

class KVEGridViewDataSource;

class KVEGridView : public engine::extension::CCTableView {
public:
    // Creation: ready to show (rows laid out, scrolled to the start); never
    // null. The caller sets direction, fill order, position and delegate.
    static KVEGridView* create(KVEGridViewDataSource* dataSource, const engine::CCSize& viewSize, int columns,
                               const engine::CCSize& itemSize, int leftMargin, int itemCount);
    KVEGridView();
    ~KVEGridView() override;

    // Layout; changes take effect at the next reloadData.
    virtual int getColumns();
    virtual void setColumns(int columns);
    // The place of one item; its width is the column width.
    virtual engine::CCSize getItemSize();
    virtual void setItemSize(engine::CCSize itemSize);
    // x of the first column inside a row.
    virtual int getLeftMargin();
    virtual void setLeftMargin(int leftMargin);
    virtual int getItemCount();
    virtual void setItemCount(int itemCount);

    // Queries: rows needed for the items (0 without columns); the item index
    // under a touch on a row, or -1 for an empty place.
    unsigned int rowCount();
    int itemIndexAt(const engine::CCPoint& point, unsigned int row);

private:
    int m_columns;              // items per row; below 1 = no rows
    engine::CCSize m_itemSize;  // (0, 0) until set
    int m_leftMargin;           // points
    int m_itemCount;            // items shown
};
