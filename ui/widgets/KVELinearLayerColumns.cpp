/*
 * Positions cells as they are added, either side by side in columns or stacked below each other,
 * and leaves only the adding of children to onEnter. Columns need both setColumnsWidth and reset
 * before addCell; without them, and after clear(), cells are stacked. Both ways advance the same
 * cursor and total height, so blocks of columns and stacked cells can follow one another. The
 * cells are kept in a list of this class, which the overridden getNodes and setNodes serve.
 */
#include "ui/widgets/KVELinearLayerColumns.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCNode.h"

using engine::CCArray;
using engine::CCNode;
using engine::CCPoint;

KVELinearLayerColumns::KVELinearLayerColumns()
    : m_cells(nullptr), m_columnsWidth(-1), m_columnCount(0), m_tallestColumn(0), m_rowTop(0) {}

KVELinearLayerColumns::~KVELinearLayerColumns() {
    if (m_cells != nullptr) m_cells->release();
}

KVELinearLayerColumns* KVELinearLayerColumns::create() {
    auto* layer = new KVELinearLayerColumns();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KVELinearLayerColumns::init() {
    if (!KVELinearLayer::init()) {
        return false;
    }
    m_columnCount = 0;
    m_columnsWidth = -1;
    // The base init has already stored an array through the overridden setNodes; this one replaces
    // it and the setter releases the first.
    setNodes(CCArray::create());
    return true;
}

CCArray* KVELinearLayerColumns::getNodes() {
    return m_cells;
}

void KVELinearLayerColumns::setNodes(CCArray* nodes) {
    if (nodes != nullptr) nodes->retain();
    if (m_cells != nullptr) m_cells->release();
    m_cells = nodes;
}

int KVELinearLayerColumns::getColumnsWidth() {
    return m_columnsWidth;
}
void KVELinearLayerColumns::setColumnsWidth(int width) {
    m_columnsWidth = width;
}
int KVELinearLayerColumns::getColumnCount() {
    return m_columnCount;
}
void KVELinearLayerColumns::setColumnCount(int count) {
    m_columnCount = count;
}
std::vector<int> KVELinearLayerColumns::getColumnHeights() {
    return m_columnHeights;
}
void KVELinearLayerColumns::setColumnHeights(std::vector<int> heights) {
    m_columnHeights = std::move(heights);
}
int KVELinearLayerColumns::getTallestColumn() {
    return m_tallestColumn;
}
void KVELinearLayerColumns::setTallestColumn(int height) {
    m_tallestColumn = height;
}
int KVELinearLayerColumns::getRowTop() {
    return m_rowTop;
}
void KVELinearLayerColumns::setRowTop(int top) {
    m_rowTop = top;
}

void KVELinearLayerColumns::reset(int columns) {
    m_columnCount = columns;
    // A negative count gives an empty list, and addCell then stacks its cells.
    m_columnHeights.assign(static_cast<size_t>(std::max(columns, 0)), 0);
    m_tallestColumn = 0;
    // The new block begins below everything counted so far.
    m_rowTop = m_totalHeight;
}

void KVELinearLayerColumns::clear() {
    // A count of 0 sends later cells to stackCell. The columns width is kept, so reset alone
    // starts the next block.
    m_columnCount = 0;
    m_tallestColumn = 0;
    m_rowTop = 0;
}

void KVELinearLayerColumns::addCell(CCNode* node, int column) {
    if (node == nullptr) {
        return;
    }
    node->setAnchorPoint(CCPoint(0, 1));
    // The heights vector is checked too: a column count set directly,
    // without reset, has no heights to grow.
    const bool columns =
        m_columnCount >= 1 && m_columnsWidth >= 1 && m_columnHeights.size() >= static_cast<size_t>(m_columnCount);
    if (columns) {
        placeInColumn(node, column);
    } else {
        stackCell(node);
    }
    keepCell(node);
}

void KVELinearLayerColumns::addNode(CCNode* node) {
    if (node == nullptr) {
        return;
    }
    node->setAnchorPoint(CCPoint(0, 1));
    stackCell(node);
    keepCell(node);
}

// Called after the cell is placed, since applySize uses the width and height that placing has
// updated.
void KVELinearLayerColumns::keepCell(CCNode* node) {
    m_cells->addObject(node);
    applySize();
}

void KVELinearLayerColumns::stackCell(CCNode* node) {
    const float height = node->getContentSize().height;
    // Uses the cursor before this cell's own height is added to it.
    node->setPosition(CCPoint(0, -m_cursor - m_spacing));
    m_totalHeight += height + m_spacing;
    m_cursor += height + m_spacing;
    m_height = m_cursor + m_spacing;
    widenTo(node->getContentSize().width);
}

void KVELinearLayerColumns::placeInColumn(CCNode* node, int column) {
    // Columns are numbered from 1, and a number out of range falls into the first: of three
    // columns, 3 gives index 2, while 0 and 4 give index 0.
    const int index = column >= 2 && column <= m_columnCount ? column - 1 : 0;
    const int columnWidth = m_columnsWidth / m_columnCount;
    // With a width of 300, three columns and spacing 10, the columns start at 0, 90 and 180.
    const int x = (columnWidth - m_spacing) * index;
    node->setPosition(CCPoint(x, -(m_rowTop + m_columnHeights[index]) - m_spacing));
    m_columnHeights[index] += node->getContentSize().height + m_spacing;

    const int tallest = *std::max_element(m_columnHeights.begin(), m_columnHeights.end());
    // Only a new tallest column makes the block grow. With spacing 10, a cell of height 40 in
    // column 1 adds 50; a cell of height 20 in column 2 reaches 30 and adds nothing.
    const int growth = tallest - m_tallestColumn;
    m_tallestColumn = tallest;
    m_totalHeight += growth;
    // The cursor follows the block's bottom, so that cells stacked after a
    // clear() go under the columns rather than over them.
    m_cursor += growth;
    m_height = m_cursor + m_spacing;
    widenTo(x + node->getContentSize().width);
}

void KVELinearLayerColumns::onEnter() {
    // The cells are placed already; the first entry only adds them.
    if (getChildrenCount() == 0) {
        // Runs only while the layer has no children, so a cell added after that is positioned and
        // listed but not put on the stage here.
        for (unsigned int i = 0; i < m_cells->count(); ++i) {
            addChildKeepZ(static_cast<CCNode*>(m_cells->objectAtIndex(i)));
        }
    }
    // Calls CCLayer directly, past the base class's placing of queued nodes, as the cells have
    // their positions already.
    CCLayer::onEnter();
}
