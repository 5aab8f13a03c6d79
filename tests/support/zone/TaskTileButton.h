// The service tiles of the hub's tasks bar (its full form): each tile has
// a body button, which performs the service, and a header button, which
// opens the service's screen. Header only.
#pragma once

#include <vector>

#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "game/zone/KVZone.h"
#include "tests/support/NodeSearch.h"

// Which button of a tile.
enum class TaskTilePart { Body = 0, Header = 1 };

// The button of the tile of this KVZonePanel code; null when the bar shows
// no such tile.
inline engine::CCMenuItemSprite* taskTileButton(KVZone* hub, int code, TaskTilePart part) {
    engine::CCNode* tile = hub->getTasksBar()->getChildByTag(kKVZoneTaskTileTag + code);
    if (tile == nullptr) return nullptr;
    std::vector<engine::CCMenu*> menus = childrenOf<engine::CCMenu>(tile);
    return menus.size() == 2 ? findDescendant<engine::CCMenuItemSprite>(menus[static_cast<size_t>(part)]) : nullptr;
}
