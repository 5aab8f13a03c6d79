/*
 * Makes an empty, autoreleased row cell for the grid's data source to fill.
 */
#include "ui/lists/KVEGridViewCellDefault.h"

KVEGridViewCellDefault* KVEGridViewCellDefault::create() {
    auto* cell = new KVEGridViewCellDefault();
    cell->autorelease();
    return cell;
}

bool KVEGridViewCellDefault::init() {
    return true;
}

void KVEGridViewCellDefault::draw() {}
