// A row of the loot screen's list of cargo batches; the screen fills it by
// the tags of its children when the table hands it out again.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVCombatResolutionVictoryCargoCell : public engine::extension::CCTableViewCell {
public:
    static KVCombatResolutionVictoryCargoCell* create();
    bool init() override;
};
