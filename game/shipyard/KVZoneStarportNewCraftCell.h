// A row of the new-craft list; the screen fills it with the panel builder's card of a craft type.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportNewCraftCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportNewCraftCell* create();
    bool init() override;
};
