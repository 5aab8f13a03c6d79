/*
 * Makes autoreleased table cells that start out empty; init has nothing to set up and reports
 * success.
 */
#include "game/shipyard/KVZoneStarportNewCraftCell.h"

KVZoneStarportNewCraftCell* KVZoneStarportNewCraftCell::create() {
    auto* cell = new KVZoneStarportNewCraftCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportNewCraftCell::init() {
    return true;
}
