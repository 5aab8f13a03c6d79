// A faction row plus the three holdings the new-game galaxy preview shows
// (active quadrants, planets and zones of the faction).
#pragma once

#include "models/KVEMapFactionModelBase.h"

class KVEMapFactionModel : public KVEMapFactionModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapFactionModel* create();
    ~KVEMapFactionModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEMapFactionModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
