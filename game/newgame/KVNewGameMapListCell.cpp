/*
 * Creation in two steps: a cell whose init fails is deleted, not autoreleased.
 */
#include "game/newgame/KVNewGameMapListCell.h"

KVNewGameMapListCell* KVNewGameMapListCell::create() {
    auto* cell = new KVNewGameMapListCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
