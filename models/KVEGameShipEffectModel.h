// The GameShipEffect row that the save database writes; it adds nothing to
// the columns of its base class.
#pragma once

#include "models/KVEGameShipEffectModelBase.h"

class KVEGameShipEffectModel : public KVEGameShipEffectModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameShipEffectModel* create();
    ~KVEGameShipEffectModel() override;
};
