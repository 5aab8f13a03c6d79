// The GamePathStep row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGamePathStepModelBase.h"

class KVEGamePathStepModel : public KVEGamePathStepModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGamePathStepModel* create();
    ~KVEGamePathStepModel() override;
};
