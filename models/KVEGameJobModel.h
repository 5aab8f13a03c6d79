// A crew member's job plus the catalogue name of the job at its rank; the
// crew and job screens list them.
#pragma once

#include "models/KVEGameJobModelBase.h"

class KVEGameJobModel : public KVEGameJobModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameJobModel* create();
    ~KVEGameJobModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameJobModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
