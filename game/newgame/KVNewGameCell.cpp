/*
 * Allocates a bare list cell and hands it over only once initialised.
 */
#include "game/newgame/KVNewGameCell.h"

KVNewGameCell* KVNewGameCell::create() {
    auto* cell = new KVNewGameCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
