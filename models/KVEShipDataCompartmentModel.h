// The ShipDataCompartment catalogue row from which a new ship gets its
// compartments; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEShipDataCompartmentModelBase.h"

class KVEShipDataCompartmentModel : public KVEShipDataCompartmentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipDataCompartmentModel* create();
    ~KVEShipDataCompartmentModel() override;
};
