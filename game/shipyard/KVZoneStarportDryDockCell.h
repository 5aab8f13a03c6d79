// A row of the dry dock's list of ships; the screen fills it by tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportDryDockCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportDryDockCell* create();
    bool init() override;
};
