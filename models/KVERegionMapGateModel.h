// The RegionMapGate row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVERegionMapGateModelBase.h"

class KVERegionMapGateModel : public KVERegionMapGateModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERegionMapGateModel* create();
    ~KVERegionMapGateModel() override;
};
