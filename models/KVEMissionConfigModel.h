// The MissionConfig row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEMissionConfigModelBase.h"

class KVEMissionConfigModel : public KVEMissionConfigModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMissionConfigModel* create();
    ~KVEMissionConfigModel() override;
};
