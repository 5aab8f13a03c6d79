// A row of the starting contacts list of the template editor. It keeps no
// state of its own: the screen finds the picture (124), the crown (400), the
// name (200), the order (201), the description (202) and the offers (203)
// by their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameContactsCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameContactsCell* create();
};
