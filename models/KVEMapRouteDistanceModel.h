// The MapRouteDistance row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEMapRouteDistanceModelBase.h"

class KVEMapRouteDistanceModel : public KVEMapRouteDistanceModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapRouteDistanceModel* create();
    ~KVEMapRouteDistanceModel() override;
};
