// The GameZoneEcon row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameZoneEconModelBase.h"

class KVEGameZoneEconModel : public KVEGameZoneEconModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameZoneEconModel* create();
    ~KVEGameZoneEconModel() override;
};
