// The Config row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEConfigModelBase.h"

class KVEConfigModel : public KVEConfigModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEConfigModel* create();
    ~KVEConfigModel() override;
};
