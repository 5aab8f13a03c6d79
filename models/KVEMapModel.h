// The Map row that the database classes create and the rest of the game passes
// around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEMapModelBase.h"

class KVEMapModel : public KVEMapModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapModel* create();
    ~KVEMapModel() override;
};
