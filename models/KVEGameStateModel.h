// A story flag: the flag is set while a row of its stateType exists. Read (by
// state type), inserted and deleted by the save database for the block engine
// and the dialogs.
#pragma once

#include "models/RowModel.h"

class KVEGameStateModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameStateModel* create();

#define KVE_ROW_CLASS KVEGameStateModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameStateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
