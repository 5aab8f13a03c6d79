// A row of the stash screen's list (KVZoneStashPut): a plain table cell that
// the screen fills with the batch's icon, banner, texts and legality.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneStashPutCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneStashPutCell* create();
    bool init() override;
};
