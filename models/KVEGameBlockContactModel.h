// The GameBlockContact row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameBlockContactModelBase.h"

class KVEGameBlockContactModel : public KVEGameBlockContactModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameBlockContactModel* create();
    ~KVEGameBlockContactModel() override;
};
