// A ship weapon plus what ship combat keeps on it: fired this turn, the damage
// of its compartment, and the range its list is sorted by.
#pragma once

#include "models/KVEShipWeaponModelBase.h"

class KVEShipWeaponModel : public KVEShipWeaponModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipWeaponModel* create();
    ~KVEShipWeaponModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipWeaponModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
