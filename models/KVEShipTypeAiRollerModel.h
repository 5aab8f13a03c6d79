// The ShipTypeAiRoller catalogue row that the opponent generator reads by AI
// type, challenge level and faction; it adds nothing to the columns of its
// base class.
#pragma once

#include "models/KVEShipTypeAiRollerModelBase.h"

class KVEShipTypeAiRollerModel : public KVEShipTypeAiRollerModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipTypeAiRollerModel* create();
    ~KVEShipTypeAiRollerModel() override;
};
