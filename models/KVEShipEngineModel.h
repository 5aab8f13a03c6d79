// The ShipEngine row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEShipEngineModelBase.h"

class KVEShipEngineModel : public KVEShipEngineModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipEngineModel* create();
    ~KVEShipEngineModel() override;
};
