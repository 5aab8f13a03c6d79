// A contact type plus the choice state of the new-game contact list (chosen,
// available, order of choice).
#pragma once

#include "models/KVEContactModelBase.h"

class KVEContactModel : public KVEContactModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEContactModel* create();
    ~KVEContactModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEContactModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
