/*
 * Makes an autoreleased list row with no content of its own; a failed init deletes it and yields
 * null.
 */
#include "game/starport/KVZoneStarportComponentsCell.h"

KVZoneStarportComponentsCell* KVZoneStarportComponentsCell::create() {
    auto* cell = new KVZoneStarportComponentsCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportComponentsCell::init() {
    return true;
}
