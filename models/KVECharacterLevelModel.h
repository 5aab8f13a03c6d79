// The CharacterLevel row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVECharacterLevelModelBase.h"

class KVECharacterLevelModel : public KVECharacterLevelModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterLevelModel* create();
    ~KVECharacterLevelModel() override;
};
