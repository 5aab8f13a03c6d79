// One captain's entry in the captains' index (core.db Games table), without
// its active flag and play date. Its readers give 0 for a NULL number and -1
// for a NULL id. Read and written by the core database.
#pragma once

#include "models/RowModel.h"

class KVECoreGameModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVECoreGameModel* create();

#define KVE_ROW_CLASS KVECoreGameModel
#define KVE_ROW_COLUMNS "models/columns/KVECoreGameColumns.h"
#include "models/RowColumnsDeclare.inc"

#define KVE_ROW_FIELDS "models/columns/KVECoreGameModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
