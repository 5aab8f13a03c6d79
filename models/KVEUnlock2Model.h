// An earned unlock plus the flag the unlocks screen sets for each lock
// (whether a stored row of type 1 exists for it); never written back.
#pragma once

#include "models/KVEUnlock2ModelBase.h"

class KVEUnlock2Model : public KVEUnlock2ModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEUnlock2Model* create();
    ~KVEUnlock2Model() override;

#define KVE_ROW_FIELDS "models/columns/KVEUnlock2ModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
