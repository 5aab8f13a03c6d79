// An effect row plus the block flag of an effect sum and the turns left of a
// temporary effect (filled by the reader of a member's active effects).
#pragma once

#include "models/KVEEffectModelBase.h"

class KVEEffectModel : public KVEEffectModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEEffectModel* create();
    ~KVEEffectModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEEffectModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
