// The GameShip row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameShipModelBase.h"

class KVEGameShipModel : public KVEGameShipModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameShipModel* create();
    ~KVEGameShipModel() override;
};
