// A quadrant row plus what the quadrant map and the star atlas show on its
// cell (cell position -1 until a screen places it, known rumor, traded
// resource).
#pragma once

#include "models/KVEMapQuadrantModelBase.h"

class KVEMapQuadrantModel : public KVEMapQuadrantModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapQuadrantModel* create();
    ~KVEMapQuadrantModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEMapQuadrantModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
