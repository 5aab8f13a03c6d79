#include "game/roller/KVZoneStashPutCell.h"

KVZoneStashPutCell* KVZoneStashPutCell::create() {
    auto* cell = new KVZoneStashPutCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVZoneStashPutCell::init() {
    return true;
}
