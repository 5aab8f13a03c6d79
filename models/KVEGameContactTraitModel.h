// A contact's trait with its trait type's name, description, icon, group and
// score joined in; the contact model builds its profile from a list of these.
#pragma once

#include "models/KVEGameContactTraitModelBase.h"

class KVEGameContactTraitModel : public KVEGameContactTraitModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameContactTraitModel* create();
    ~KVEGameContactTraitModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameContactTraitModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
