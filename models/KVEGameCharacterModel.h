// One crew member: the GameCharacter row joined with its Character row, plus
// combat, job and crew-service state the screens keep on it.
#pragma once

#include "models/KVEGameCharacterModelBase.h"

class KVEGameCharacterModel : public KVEGameCharacterModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameCharacterModel* create();
    ~KVEGameCharacterModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameCharacterModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
