/*
 * Creates autoreleased row cells for the new-game preview list, deleting one whose init fails, and
 * leaves drawing to the base table cell.
 */
#include "ui/lists/KVLayerHalfTableNewGameCell.h"

KVLayerHalfTableNewGameCell* KVLayerHalfTableNewGameCell::create() {
    auto* cell = new KVLayerHalfTableNewGameCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVLayerHalfTableNewGameCell::init() {
    return true;
}

void KVLayerHalfTableNewGameCell::draw() {
    CCTableViewCell::draw();
}
