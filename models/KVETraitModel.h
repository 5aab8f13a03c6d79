// The Trait row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVETraitModelBase.h"

class KVETraitModel : public KVETraitModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVETraitModel* create();
    ~KVETraitModel() override;
};
