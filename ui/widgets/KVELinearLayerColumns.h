// A layout of cells in a given number of columns, each column growing
// downwards on its own, with blocks of columns stacked under one another
// (reset starts a new block under everything placed so far). Cells are
// placed as they are added, and so are rows queued with addNode, under all
// placed so far; the totalHeight of the linear layer tells the caller how
// tall the whole layout is. Equipment, talent and crew panels and the ship
// hover lay their cards out with it.
#pragma once

#include <vector>

#include "ui/widgets/KVELinearLayer.h"

class KVELinearLayerColumns : public KVELinearLayer {
public:
    // Creation: no columns yet (cells stack as in the linear layer).
    static KVELinearLayerColumns* create();
    bool init() override;
    ~KVELinearLayerColumns() override;

    // The cells (retained) stand in for the linear layer's queued nodes.
    engine::CCArray* getNodes() override;
    void setNodes(engine::CCArray* nodes) override;

    // Column state: total width shared by the columns (-1 = none), number of
    // columns (below 1 = stacked), each column's height in the current
    // block, the tallest of them, and the block's top.
    virtual int getColumnsWidth();
    virtual void setColumnsWidth(int width);
    virtual int getColumnCount();
    virtual void setColumnCount(int count);
    virtual std::vector<int> getColumnHeights();
    virtual void setColumnHeights(std::vector<int> heights);
    virtual int getTallestColumn();
    virtual void setTallestColumn(int height);
    virtual int getRowTop();
    virtual void setRowTop(int top);

    // Changes: start a block of columns under what is placed; go back to
    // stacking; place a cell now in column 1..count (other values: the first);
    // place a node now under everything placed (a row across the columns).
    void reset(int columns);
    void clear();
    void addCell(engine::CCNode* node, int column);
    void addNode(engine::CCNode* node) override;

    // Entering the stage the first time adds the placed cells.
    void onEnter() override;

protected:
    KVELinearLayerColumns();

private:
    // Keeps a placed cell to add on entering and sizes the layer round it.
    void keepCell(engine::CCNode* node);
    void stackCell(engine::CCNode* node);
    void placeInColumn(engine::CCNode* node, int column);

    engine::CCArray* m_cells;          // retained; cells in the order added
    int m_columnsWidth;                // width shared by the columns; -1 = none
    int m_columnCount;                 // columns of the current block; 0 = none
    std::vector<int> m_columnHeights;  // per column, in the current block
    int m_tallestColumn;               // tallest entry of m_columnHeights
    int m_rowTop;                      // depth where the current block starts
};
