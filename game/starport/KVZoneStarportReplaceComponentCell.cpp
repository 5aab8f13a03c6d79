/*
 * Creates an empty cell owned by the autorelease pool, so a caller that keeps it must retain it.
 */
#include "game/starport/KVZoneStarportReplaceComponentCell.h"

KVZoneStarportReplaceComponentCell* KVZoneStarportReplaceComponentCell::create() {
    auto* cell = new KVZoneStarportReplaceComponentCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStarportReplaceComponentCell::init() {
    return true;
}
