#include "game/newgame/KVNewGameFactionListCell.h"

KVNewGameFactionListCell* KVNewGameFactionListCell::create() {
    auto* cell = new KVNewGameFactionListCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
