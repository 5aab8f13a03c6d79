// The GameSmallCraftEffect row that the save database creates and combat
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameSmallCraftEffectModelBase.h"

class KVEGameSmallCraftEffectModel : public KVEGameSmallCraftEffectModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameSmallCraftEffectModel* create();
    ~KVEGameSmallCraftEffectModel() override;
};
