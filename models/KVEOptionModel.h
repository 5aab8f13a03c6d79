// The Option row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEOptionModelBase.h"

class KVEOptionModel : public KVEOptionModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEOptionModel* create();
    ~KVEOptionModel() override;
};
