// The row cell of a command list (the orders screen). It carries nothing of
// its own: the screen fills it with the row's picture, texts and badges by
// tag, and the table recycles it like any other cell.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVLayerCommandListCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell.
    static KVLayerCommandListCell* create();
};
