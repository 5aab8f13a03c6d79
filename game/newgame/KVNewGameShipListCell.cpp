/*
 * Allocates a list row and hands it out autoreleased once its init succeeds.
 */
#include "game/newgame/KVNewGameShipListCell.h"

KVNewGameShipListCell* KVNewGameShipListCell::create() {
    auto* cell = new KVNewGameShipListCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
