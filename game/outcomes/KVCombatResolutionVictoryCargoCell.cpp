/*
 * Builds a bare list row in two steps, construction then init, adding no children.
 */
#include "game/outcomes/KVCombatResolutionVictoryCargoCell.h"

KVCombatResolutionVictoryCargoCell* KVCombatResolutionVictoryCargoCell::create() {
    auto* cell = new KVCombatResolutionVictoryCargoCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The caller owns no reference: a row nobody retains dies when the autorelease pool drains.
    cell->autorelease();
    return cell;
}

bool KVCombatResolutionVictoryCargoCell::init() {
    return true;
}
