// The rows of a result screen's orders list as the player reads them, one
// "title: text" line each, orders first. Header only.
#pragma once

#include <string>

#include "engine/CCArray.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

inline std::string screenRowTexts(KVLayerCommandList* screen) {
    std::string texts;
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        texts += row->getTitle() + ": " + row->getText() + "\n";
    }
    return texts;
}
