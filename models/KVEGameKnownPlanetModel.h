// The GameKnownPlanet row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameKnownPlanetModelBase.h"

class KVEGameKnownPlanetModel : public KVEGameKnownPlanetModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameKnownPlanetModel* create();
    ~KVEGameKnownPlanetModel() override;
};
