// The CharacterType row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVECharacterTypeModelBase.h"

class KVECharacterTypeModel : public KVECharacterTypeModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterTypeModel* create();
    ~KVECharacterTypeModel() override;
};
