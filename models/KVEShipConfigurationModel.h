// The configuration of an opponent ship while the generator builds it: the
// encounter's level, the components it may still take, the loadout mode of
// the fixed story encounters and three multipliers of the loadout builder.
// Kept in memory only.
#pragma once

#include "models/RowModel.h"

class KVEShipConfigurationModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased record (configId -1, scales 1).
    static KVEShipConfigurationModel* create();
    virtual bool init();

#define KVE_ROW_FIELDS "models/columns/KVEShipConfigurationModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Changes: one component less in the budget (it may go below 0).
    void consumeComponent();
};
