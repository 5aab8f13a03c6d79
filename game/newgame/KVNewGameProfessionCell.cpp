/*
 * Makes bare table cells whose pictures and labels the profession screen adds afterwards.
 */
#include "game/newgame/KVNewGameProfessionCell.h"

KVNewGameProfessionCell* KVNewGameProfessionCell::create() {
    auto* cell = new KVNewGameProfessionCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
