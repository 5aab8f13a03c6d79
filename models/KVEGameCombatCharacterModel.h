// The GameCombatCharacter row that crew combat passes around; it adds
// nothing to the columns of its base class.
#pragma once

#include "models/KVEGameCombatCharacterModelBase.h"

class KVEGameCombatCharacterModel : public KVEGameCombatCharacterModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameCombatCharacterModel* create();
    ~KVEGameCombatCharacterModel() override;
};
