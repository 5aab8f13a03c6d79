// A zone rumor plus what its readers join in: the zone's name, its planet's
// quadrant and world tile, and (for the expired-rumor pick only) the zone's
// faction.
#pragma once

#include "models/KVERumorZoneModelBase.h"

class KVERumorZoneModel : public KVERumorZoneModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVERumorZoneModel* create();
    ~KVERumorZoneModel() override;

#define KVE_ROW_FIELDS "models/columns/KVERumorZoneModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
