// A row of the exchange's Purchase Cargo and Market Demand lists; the screen fills it by tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneExchangeBuyCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneExchangeBuyCell* create();
    bool init() override;
};
