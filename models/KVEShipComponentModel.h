// The ShipComponent row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEShipComponentModelBase.h"

class KVEShipComponentModel : public KVEShipComponentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipComponentModel* create();
    ~KVEShipComponentModel() override;
};
