// A planet as the region map and the orbit screens use it: the MapPlanet row,
// its world tile (joined from RegionMapWorld by its readers) and how often
// the captain has reached it. Shows its displayed name.
#pragma once

#include "models/KVEMapPlanetModelBase.h"

class KVEMapPlanetModel : public KVEMapPlanetModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapPlanetModel* create();
    ~KVEMapPlanetModel() override;

    // The displayed name; the stored name field is unchanged.
    std::string getName() const override;

#define KVE_ROW_FIELDS "models/columns/KVEMapPlanetModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
