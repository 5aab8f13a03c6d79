// A gear row plus how many the stash holds, which the equipment lists set (1
// otherwise).
#pragma once

#include <string>

#include "models/KVEGearModelBase.h"

class KVEGearModel : public KVEGearModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGearModel* create();
    ~KVEGearModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGearModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // The kind of item in the player's words ("Gear" for an unknown kind).
    std::string gearTypeName() const;
};
