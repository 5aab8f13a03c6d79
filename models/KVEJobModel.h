// A job row plus the member whose GameJob row a reader joined (-1 when none).
#pragma once

#include "models/KVEJobModelBase.h"

class KVEJobModel : public KVEJobModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEJobModel* create();
    ~KVEJobModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEJobModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
