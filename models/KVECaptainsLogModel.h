// The CaptainsLog row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVECaptainsLogModelBase.h"

class KVECaptainsLogModel : public KVECaptainsLogModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECaptainsLogModel* create();
    ~KVECaptainsLogModel() override;
};
