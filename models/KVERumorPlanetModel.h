// A system condition plus its planet's name, quadrant and (for the known-
// conditions list) world tile, joined in by its readers.
#pragma once

#include "models/KVERumorPlanetModelBase.h"

class KVERumorPlanetModel : public KVERumorPlanetModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERumorPlanetModel* create();
    ~KVERumorPlanetModel() override;

#define KVE_ROW_FIELDS "models/columns/KVERumorPlanetModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
