// The CharacterAward row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVECharacterAwardModelBase.h"

class KVECharacterAwardModel : public KVECharacterAwardModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterAwardModel* create();
    ~KVECharacterAwardModel() override;
};
