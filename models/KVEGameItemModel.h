// An item owned by the ship (by its item number): in the stash
// (gameCharacterId 0) or held by a member. Read and written by the save
// database.
#pragma once

#include "models/RowModel.h"

class KVEGameItemModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameItemModel* create();

#define KVE_ROW_CLASS KVEGameItemModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameItemColumns.h"
#include "models/RowColumnsDeclare.inc"
};
