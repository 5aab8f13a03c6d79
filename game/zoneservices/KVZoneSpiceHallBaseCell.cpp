/*
 * Makes an empty table row cell in two steps, so a failed init yields null, never a half-built
 * cell.
 */
#include "game/zoneservices/KVZoneSpiceHallBaseCell.h"

KVZoneSpiceHallBaseCell* KVZoneSpiceHallBaseCell::create() {
    auto* cell = new KVZoneSpiceHallBaseCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneSpiceHallBaseCell::init() {
    return true;
}
