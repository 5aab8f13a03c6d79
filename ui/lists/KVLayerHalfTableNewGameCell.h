// The row cell of the new-game atlas preview list (KVLayerHalfTableNewGame):
// a plain table cell that the preview fills with a system's or zone's row.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVLayerHalfTableNewGameCell : public engine::extension::CCTableViewCell {
public:
    // Creation: autoreleased; null when init fails.
    static KVLayerHalfTableNewGameCell* create();
    bool init() override;
    void draw() override;
};
