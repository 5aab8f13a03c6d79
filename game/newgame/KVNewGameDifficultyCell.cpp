#include "game/newgame/KVNewGameDifficultyCell.h"

KVNewGameDifficultyCell* KVNewGameDifficultyCell::create() {
    auto* cell = new KVNewGameDifficultyCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
