// The RegionMapData row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVERegionMapDataModelBase.h"

class KVERegionMapDataModel : public KVERegionMapDataModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERegionMapDataModel* create();
    ~KVERegionMapDataModel() override;
};
