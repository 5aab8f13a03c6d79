// The GameOrbitalPending row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameOrbitalPendingModelBase.h"

class KVEGameOrbitalPendingModel : public KVEGameOrbitalPendingModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameOrbitalPendingModel* create();
    ~KVEGameOrbitalPendingModel() override;
};
