// The hub's exchange panel on its tasks bar: its "Buy cargo" and "Sell
// cargo" buttons, each carrying its side. Header only.
#pragma once

#include "engine/CCInteger.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "game/zone/KVZone.h"
#include "models/KVGameTypes.h"
#include "tests/support/NodeSearch.h"

// The button of the exchange panel under node that opens side
// (kExchangeBuySide or kExchangeSellSide); null when there is none.
inline engine::CCMenuItem* exchangeSideButtonUnder(engine::CCNode* node, int side) {
    auto* item = dynamic_cast<engine::CCMenuItem*>(node);
    auto* mark = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (mark != nullptr && mark->getValue() == side) return item;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCMenuItem* found = exchangeSideButtonUnder(child, side)) return found;
    }
    return nullptr;
}

inline engine::CCMenuItem* exchangeSideButton(KVZone* hub, int side) {
    return exchangeSideButtonUnder(hub->getTasksBar()->getChildByTag(kKVZoneExchangePanelTag), side);
}
