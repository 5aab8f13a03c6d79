// Whether a row of an orders screen's command table lies whole inside the
// table's view at its present scroll offset: the rows run from the top, all
// of one height. Header only.
#pragma once

#include <algorithm>

#include "engine/extensions/CCTableView.h"
#include "ui/base/KVLayerCommandList.h"

inline bool commandRowInView(KVLayerCommandList* screen, unsigned int index) {
    engine::extension::CCTableView* table = screen->getTableView();
    const float height = screen->cellSizeForTable(table).height;
    const unsigned int count = screen->numberOfCellsInTableView(table);
    if (index >= count) {
        return false;
    }
    const float bottom = static_cast<float>(count - 1 - index) * height + table->getContentOffset().y;
    return bottom >= -0.5f && bottom + height <= table->getViewSize().height + 0.5f;
}

// Whether every row shows whole or not at all at the table's present
// offset: none is cut in half by the view's edges.
inline bool commandRowsShowWholeOrNot(KVLayerCommandList* screen) {
    engine::extension::CCTableView* table = screen->getTableView();
    const float height = screen->cellSizeForTable(table).height;
    const unsigned int count = screen->numberOfCellsInTableView(table);
    const float view = table->getViewSize().height;
    for (unsigned int index = 0; index < count; ++index) {
        const float bottom = static_cast<float>(count - 1 - index) * height + table->getContentOffset().y;
        const float shown = std::min(bottom + height, view) - std::max(bottom, 0.0f);
        if (shown > 0.5f && shown < height - 0.5f) {
            return false;
        }
    }
    return true;
}

// Whether the rows outgrow the view, so that one can lie out of it.
inline bool commandRowsOutgrowTheView(KVLayerCommandList* screen) {
    engine::extension::CCTableView* table = screen->getTableView();
    return static_cast<float>(screen->numberOfCellsInTableView(table)) * screen->cellSizeForTable(table).height >
           table->getViewSize().height;
}
