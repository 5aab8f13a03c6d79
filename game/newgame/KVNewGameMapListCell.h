// A row of the galaxy map list. It keeps no state of its own: the list finds
// the row background (9986), the highlight (9987), the map name (202) and
// the subtitle (203) by their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameMapListCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameMapListCell* create();
};
