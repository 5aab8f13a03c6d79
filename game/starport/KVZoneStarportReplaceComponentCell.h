// A row of the replace-component screen's list; the screen fills it with
// the panel builder's component card.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStarportReplaceComponentCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStarportReplaceComponentCell* create();
    bool init() override;
};
