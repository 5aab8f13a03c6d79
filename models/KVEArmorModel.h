// An armor row plus how many the stash holds, which the equipment lists set (1
// otherwise).
#pragma once

#include "models/KVEArmorModelBase.h"

class KVEArmorModel : public KVEArmorModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEArmorModel* create();
    ~KVEArmorModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEArmorModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
