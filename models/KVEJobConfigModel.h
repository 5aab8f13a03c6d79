// The JobConfig row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEJobConfigModelBase.h"

class KVEJobConfigModel : public KVEJobConfigModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEJobConfigModel* create();
    ~KVEJobConfigModel() override;
};
