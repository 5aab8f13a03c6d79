/*
 * Makes the row in two steps, so a failed init deletes it before autorelease.
 */
#include "app/KVMenuManageGamesCell.h"

KVMenuManageGamesCell* KVMenuManageGamesCell::create() {
    auto* cell = new KVMenuManageGamesCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
