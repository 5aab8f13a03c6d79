/*
 * Builds an empty list row in two phases, deleting it if init fails.
 */
#include "game/newgame/KVNewGameContactsCell.h"

KVNewGameContactsCell* KVNewGameContactsCell::create() {
    auto* cell = new KVNewGameContactsCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
