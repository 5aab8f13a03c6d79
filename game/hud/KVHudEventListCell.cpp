/*
 * Allocates a table cell and initialises it, deleting it and returning null when init fails.
 */
#include "game/hud/KVHudEventListCell.h"

KVHudEventListCell* KVHudEventListCell::create() {
    auto* cell = new KVHudEventListCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool KVHudEventListCell::init() {
    return CCNode::init();
}
