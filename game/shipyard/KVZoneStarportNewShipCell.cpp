/*
 * Builds an autoreleased list row whose init adds no content, so a new row starts out blank.
 */
#include "game/shipyard/KVZoneStarportNewShipCell.h"

KVZoneStarportNewShipCell* KVZoneStarportNewShipCell::create() {
    auto* cell = new KVZoneStarportNewShipCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportNewShipCell::init() {
    return true;
}
