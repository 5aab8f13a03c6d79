// A stash batch plus its resource's legality and permit (joined in by its
// readers) and the jump distance the stash list sorts by.
#pragma once

#include "models/KVEStashCargoModelBase.h"

class KVEStashCargoModel : public KVEStashCargoModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEStashCargoModel* create();
    ~KVEStashCargoModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEStashCargoModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
