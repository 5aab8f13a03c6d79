// The GameConfig row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameConfigModelBase.h"

class KVEGameConfigModel : public KVEGameConfigModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameConfigModel* create();
    ~KVEGameConfigModel() override;
};
