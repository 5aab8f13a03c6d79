// A row of the difficulty picker. It keeps no state of its own: the picker
// finds the row background (9986), the highlight (9987), the preset's
// banner (301), name (302) and tagline (303) by their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameDifficultyCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameDifficultyCell* create();
};
