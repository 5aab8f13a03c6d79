// The GameTalent row the crew screens write when a member learns a talent;
// talents are read back as KVETalentModel.
#pragma once

#include "models/KVEGameTalentModelBase.h"

class KVEGameTalentModel : public KVEGameTalentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameTalentModel* create();
    ~KVEGameTalentModel() override;
};
