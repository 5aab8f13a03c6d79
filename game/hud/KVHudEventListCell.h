// A cell of the HUD event list's history table; the list puts the event's
// row in it.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVHudEventListCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell.
    static KVHudEventListCell* create();
    virtual bool init();

protected:
    KVHudEventListCell() = default;
};
