// A row of the new-ship list; the screen fills it by tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportNewShipCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportNewShipCell* create();
    bool init() override;
};
