// The row cell of a grid view: a plain table cell holding the item nodes of
// one grid row side by side (tagged by column). The grid makes it when the
// table has no recycled cell to give.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVEGridViewCellDefault : public engine::extension::CCTableViewCell {
public:
    // Creation: autoreleased, without running init.
    static KVEGridViewCellDefault* create();
    bool init() override;

    // The item nodes draw themselves; the cell draws nothing of its own.
    void draw() override;
};
