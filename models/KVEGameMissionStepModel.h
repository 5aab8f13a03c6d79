// A mission step with its mission's deadline and type and the names of the
// zone, planet and quadrant where it takes place (the step view fills them).
#pragma once

#include "models/KVEGameMissionStepModelBase.h"

class KVEGameMissionStepModel : public KVEGameMissionStepModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameMissionStepModel* create();
    ~KVEGameMissionStepModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameMissionStepModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
