// A row of the profession list of the template editor. It keeps no state of
// its own: the screen finds the icon (124), the name (200), the motto (203)
// and the crown (400) by their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameProfessionCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameProfessionCell* create();
};
