// A row of the refuel and repair screen's repair table: a check box, the
// part's name and kind, its damage against the price per point, and its
// cost. The screen fills it.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportRepairCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportRepairCell* create();
    bool init() override;
};
