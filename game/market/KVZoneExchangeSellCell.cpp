/*
 * Hands out list rows already initialized and autoreleased, so a caller that keeps one must retain
 * it.
 */
#include "game/market/KVZoneExchangeSellCell.h"

KVZoneExchangeSellCell* KVZoneExchangeSellCell::create() {
    auto* cell = new KVZoneExchangeSellCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneExchangeSellCell::init() {
    return true;
}
