// A row of the captain profile screen's faction list. It keeps no state of
// its own: the list finds the row background (9986), the highlight (9987),
// the small banner (201), the faction name (202) and the motto (203) by
// their tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVNewGameFactionListCell : public engine::extension::CCTableViewCell {
public:
    // Creation: an empty, autoreleased cell; null when init fails.
    static KVNewGameFactionListCell* create();
};
