// A talent row plus the member's GameTalent row it was read through (its id,
// the member, the job level and the turn of last use).
#pragma once

#include "models/KVETalentModelBase.h"

class KVETalentModel : public KVETalentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVETalentModel* create();
    ~KVETalentModel() override;

#define KVE_ROW_FIELDS "models/columns/KVETalentModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
