// A group of story blocks offered as a choice or run as a batch, with its
// picture and description. Read by the game-data database for the block
// player.
#pragma once

#include "models/RowModel.h"

class KVEBlockGroupModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEBlockGroupModel* create();

#define KVE_ROW_CLASS KVEBlockGroupModel
#define KVE_ROW_COLUMNS "models/columns/KVEBlockGroupColumns.h"
#include "models/RowColumnsDeclare.inc"
};
