// A row of the new-game start screen's template list. It keeps no state of
// its own: the screen finds the highlight (9987), the profession icon (124),
// the name (200) and the description (202) by their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameCell* create();
};
