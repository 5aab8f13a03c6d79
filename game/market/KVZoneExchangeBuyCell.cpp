/*
 * Makes a bare, autoreleased list row, or gives null when init fails; it adds no children.
 */
#include "game/market/KVZoneExchangeBuyCell.h"

KVZoneExchangeBuyCell* KVZoneExchangeBuyCell::create() {
    auto* cell = new KVZoneExchangeBuyCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneExchangeBuyCell::init() {
    return true;
}
