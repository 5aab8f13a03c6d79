// The GameBlockPlanet row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameBlockPlanetModelBase.h"

class KVEGameBlockPlanetModel : public KVEGameBlockPlanetModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameBlockPlanetModel* create();
    ~KVEGameBlockPlanetModel() override;
};
