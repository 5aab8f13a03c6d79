// The GameBlockZone row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameBlockZoneModelBase.h"

class KVEGameBlockZoneModel : public KVEGameBlockZoneModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameBlockZoneModel* create();
    ~KVEGameBlockZoneModel() override;
};
