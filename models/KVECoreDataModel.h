// A captain summary plus what the saved-games list joins in from Games
// (difficulty, title, setup, map id, last play date) and from the galaxy's Map
// row (name and seed).
#pragma once

#include "models/KVECoreDataModelBase.h"

class KVECoreDataModel : public KVECoreDataModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECoreDataModel* create();
    ~KVECoreDataModel() override;

#define KVE_ROW_FIELDS "models/columns/KVECoreDataModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
