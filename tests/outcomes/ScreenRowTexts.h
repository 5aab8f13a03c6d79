// The rows of a result screen's orders list as the player reads them, one
// "title: text" line each, orders first. Header only.
#pragma once

#include <string>

#include "engine/CCArray.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

// The rows of a list from the row first on.
inline std::string rowTexts(engine::CCArray* rows, unsigned int first) {
    std::string texts;
    for (unsigned int i = first; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        texts += row->getTitle() + ": " + row->getText() + "\n";
    }
    return texts;
}

inline std::string screenRowTexts(KVLayerCommandList* screen) {
    return rowTexts(screen->getCommands(), 0);
}
