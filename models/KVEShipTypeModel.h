// A hull row plus whether the shipyard found it available to buy.
#pragma once

#include "models/KVEShipTypeModelBase.h"

class KVEShipTypeModel : public KVEShipTypeModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipTypeModel* create();
    ~KVEShipTypeModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipTypeModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
