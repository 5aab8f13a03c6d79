/*
 * Makes an initialised, autoreleased cell, which a holder must retain to keep.
 */
#include "ui/base/KVLayerCommandListCell.h"

KVLayerCommandListCell* KVLayerCommandListCell::create() {
    auto* cell = new KVLayerCommandListCell();
    cell->init();
    cell->autorelease();
    return cell;
}
