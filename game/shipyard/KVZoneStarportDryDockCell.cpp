/*
 * Makes the autoreleased, empty cells that the dry dock's table reuses; the screen adds their
 * content.
 */
#include "game/shipyard/KVZoneStarportDryDockCell.h"

KVZoneStarportDryDockCell* KVZoneStarportDryDockCell::create() {
    auto* cell = new KVZoneStarportDryDockCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportDryDockCell::init() {
    return true;
}
