// The MapResourceQuadrant row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEMapResourceQuadrantModelBase.h"

class KVEMapResourceQuadrantModel : public KVEMapResourceQuadrantModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapResourceQuadrantModel* create();
    ~KVEMapResourceQuadrantModel() override;
};
