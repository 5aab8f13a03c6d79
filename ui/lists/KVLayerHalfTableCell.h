// The row cell of the game's half-screen lists (KVLayerHalfTable): a plain
// table cell that each list screen fills with its own row contents.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVLayerHalfTableCell : public engine::extension::CCTableViewCell {
public:
    // Creation: autoreleased; null when init fails.
    static KVLayerHalfTableCell* create();
    bool init() override;
    void draw() override;
};
