// A row of the exchange's Sell Cargo list; the screen fills it by tags.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVZoneExchangeSellCell : public engine::extension::CCTableViewCell {
public:
    static KVZoneExchangeSellCell* create();
    bool init() override;
};
