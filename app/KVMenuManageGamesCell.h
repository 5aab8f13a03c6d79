// One captain's row in the "Load Saved Captain" list: a plain table cell
// that KVMenuManageGames fills with the banner, name, profession line,
// level and the danger mark of a dead captain.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVMenuManageGamesCell : public engine::extension::CCTableViewCell {
public:
    // Creation: autoreleased; null when init fails.
    static KVMenuManageGamesCell* create();
};
