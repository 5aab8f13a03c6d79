// A weapon row plus how many the stash holds, which the equipment lists set (1
// otherwise).
#pragma once

#include "models/KVEWeaponModelBase.h"

class KVEWeaponModel : public KVEWeaponModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEWeaponModel* create();
    ~KVEWeaponModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEWeaponModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
