// A quadrant event plus its quadrant's name, joined in by its readers.
#pragma once

#include "models/KVERumorQuadrantModelBase.h"

class KVERumorQuadrantModel : public KVERumorQuadrantModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERumorQuadrantModel* create();
    ~KVERumorQuadrantModel() override;

#define KVE_ROW_FIELDS "models/columns/KVERumorQuadrantModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
