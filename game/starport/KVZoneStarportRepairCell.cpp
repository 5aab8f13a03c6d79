/*
 * Two-phase creation of a bare cell: autoreleased on success, deleted and returned as null when
 * init fails.
 */
#include "game/starport/KVZoneStarportRepairCell.h"

KVZoneStarportRepairCell* KVZoneStarportRepairCell::create() {
    auto* cell = new KVZoneStarportRepairCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportRepairCell::init() {
    return true;
}
