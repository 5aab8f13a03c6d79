// A region template of the game data: the tile map, pictures, music, levels
// and ratings a quadrant is built from. Read by the game-data and save
// databases; region lists are ordered by productId.
#pragma once

#include "models/RowModel.h"

class KVERegionModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVERegionModel* create();

#define KVE_ROW_CLASS KVERegionModel
#define KVE_ROW_COLUMNS "models/columns/KVERegionColumns.h"
#include "models/RowColumnsDeclare.inc"
};
