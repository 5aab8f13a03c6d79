// A row of the ship components screen's list; the screen fills it with the
// panel builder's card of an installed component.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportComponentsCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportComponentsCell* create();
    bool init() override;
};
