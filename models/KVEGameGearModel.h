// A gear item owned by the ship: in the stash (gameCharacterId 0) or carried
// by a member. Read and written by the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameGearModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameGearModel* create();

#define KVE_ROW_CLASS KVEGameGearModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameGearColumns.h"
#include "models/RowColumnsDeclare.inc"
};
