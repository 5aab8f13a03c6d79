// A ship effect plus the turns left of the ship's or small craft's effect row
// it was read through.
#pragma once

#include "models/KVEShipEffectModelBase.h"

class KVEShipEffectModel : public KVEShipEffectModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipEffectModel* create();
    ~KVEShipEffectModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipEffectModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
