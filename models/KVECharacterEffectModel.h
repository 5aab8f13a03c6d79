// The CharacterEffect row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVECharacterEffectModelBase.h"

class KVECharacterEffectModel : public KVECharacterEffectModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterEffectModel* create();
    ~KVECharacterEffectModel() override;
};
