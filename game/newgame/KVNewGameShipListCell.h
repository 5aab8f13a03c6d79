// A row of the starting ship list of the template editor. It keeps no state
// of its own: the screen finds the picture (124), the name (200), the price
// (203), the mass (301) and fuel (300) labels and the crown (400) by tag.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameShipListCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameShipListCell* create();
};
