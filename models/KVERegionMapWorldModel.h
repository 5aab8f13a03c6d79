// A world-tile row plus the faction of the active quadrant that uses its
// region, which only the map database's read of active quadrant worlds fills
// (0 otherwise).
#pragma once

#include "models/KVERegionMapWorldModelBase.h"

class KVERegionMapWorldModel : public KVERegionMapWorldModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERegionMapWorldModel* create();
    ~KVERegionMapWorldModel() override;

#define KVE_ROW_FIELDS "models/columns/KVERegionMapWorldModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
