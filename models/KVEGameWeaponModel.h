// A personal weapon owned by the ship: in the stash (gameCharacterId 0) or
// held by a member. Read and written by the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameWeaponModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameWeaponModel* create();

#define KVE_ROW_CLASS KVEGameWeaponModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameWeaponColumns.h"
#include "models/RowColumnsDeclare.inc"
};
