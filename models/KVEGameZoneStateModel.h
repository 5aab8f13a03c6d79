// The GameZoneState row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameZoneStateModelBase.h"

class KVEGameZoneStateModel : public KVEGameZoneStateModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameZoneStateModel* create();
    ~KVEGameZoneStateModel() override;
};
