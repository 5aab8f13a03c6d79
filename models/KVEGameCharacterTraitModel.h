// A crew member's trait joined with its catalogue row (name, description,
// the effect it grants, its score, action and groups); the crew screens and
// the trait rules read it.
#pragma once

#include "models/KVEGameCharacterTraitModelBase.h"

class KVEGameCharacterTraitModel : public KVEGameCharacterTraitModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameCharacterTraitModel* create();
    ~KVEGameCharacterTraitModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameCharacterTraitModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
