// An installable ship component of the game data, as the shipyard, the
// component exchange and the ship screens list it; also the summed values of
// a hull's default compartments ("SUMMARY").
#pragma once

#include "models/KVEShipComponentModelBase.h"

class KVEShipComponentModel : public KVEShipComponentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipComponentModel* create();
    ~KVEShipComponentModel() override;

    // Queries: the component's bonus to a ship skill of the rules kit (0 for
    // skills that components do not raise).
    int skillBonus(int skillId) const;
};
