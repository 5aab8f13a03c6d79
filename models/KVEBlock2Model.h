// The Block2 row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEBlock2ModelBase.h"

class KVEBlock2Model : public KVEBlock2ModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEBlock2Model* create();
    ~KVEBlock2Model() override;
};
