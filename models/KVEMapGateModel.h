// A gate row plus the tile where the region map placed it (-1 until placed).
#pragma once

#include "models/KVEMapGateModelBase.h"

class KVEMapGateModel : public KVEMapGateModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapGateModel* create();
    ~KVEMapGateModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEMapGateModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
