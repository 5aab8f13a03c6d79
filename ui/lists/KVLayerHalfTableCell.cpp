/*
 * Creates autoreleased row cells for the half-screen lists, deleting one whose init fails, and
 * leaves drawing to the base table cell.
 */
#include "ui/lists/KVLayerHalfTableCell.h"

KVLayerHalfTableCell* KVLayerHalfTableCell::create() {
    auto* cell = new KVLayerHalfTableCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVLayerHalfTableCell::init() {
    return true;
}

void KVLayerHalfTableCell::draw() {
    CCTableViewCell::draw();
}
