// The BlockShipCombat row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEBlockShipCombatModelBase.h"

class KVEBlockShipCombatModel : public KVEBlockShipCombatModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEBlockShipCombatModel* create();
    ~KVEBlockShipCombatModel() override;
};
