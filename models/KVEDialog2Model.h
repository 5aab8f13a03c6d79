// The Dialog2 row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEDialog2ModelBase.h"

class KVEDialog2Model : public KVEDialog2ModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEDialog2Model* create();
    ~KVEDialog2Model() override;
};
