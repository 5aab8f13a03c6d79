// The CharacterAward row that the database classes create and the rest of the
// game passes around, with the state of the earned unlock that goes with its
// award type (-1 and not unlocked until the awards list fills them).
#pragma once

#include "models/KVECharacterAwardModelBase.h"

class KVECharacterAwardModel : public KVECharacterAwardModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterAwardModel* create();
    ~KVECharacterAwardModel() override;

#define KVE_ROW_FIELDS "models/columns/KVECharacterAwardModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
