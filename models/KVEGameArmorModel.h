// A personal armor owned by the ship: in the stash (gameCharacterId 0) or worn
// by a member. Read and written by the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameArmorModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameArmorModel* create();

#define KVE_ROW_CLASS KVEGameArmorModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameArmorColumns.h"
#include "models/RowColumnsDeclare.inc"
};
