// An effect row plus the block flag of an effect sum and the turns left of a
// temporary effect (filled by the reader of a member's active effects). Each
// crew member also owns one instance that is no table row but the running sum
// of every effect on it; the combat and voyage rules read their modifiers
// from that sum.
#pragma once

#include "models/KVEEffectModelBase.h"

class KVEEffectModel : public KVEEffectModelBase {
public:
    // Creation: an initialised, autoreleased row (a fresh, empty sum).
    static KVEEffectModel* create();
    ~KVEEffectModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEEffectModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Changes: adds one effect row into this sum; `other` is left as it is.
    KVEEffectModel* accumulate(const KVEEffectModel* other);
};
