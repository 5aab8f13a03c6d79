// The BlockCrewCombat row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEBlockCrewCombatModelBase.h"

class KVEBlockCrewCombatModel : public KVEBlockCrewCombatModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEBlockCrewCombatModel* create();
    ~KVEBlockCrewCombatModel() override;
};
