// The SystemLog row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVESystemLogModelBase.h"

class KVESystemLogModel : public KVESystemLogModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVESystemLogModel* create();
    ~KVESystemLogModel() override;
};
