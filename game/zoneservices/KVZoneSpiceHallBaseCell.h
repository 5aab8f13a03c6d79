// The row cell of the spice hall's tables. The screens put their nodes in
// it and find them again by tag when the table hands the cell back.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneSpiceHallBaseCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneSpiceHallBaseCell* create();
    bool init() override;
};
