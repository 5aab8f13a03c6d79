// A story block scheduled in a quadrant (regionId -1: any quadrant) from a
// turn on. Read and written by the save database for the block engine.
#pragma once

#include "models/RowModel.h"

class KVEGameBlockModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameBlockModel* create();

#define KVE_ROW_CLASS KVEGameBlockModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockColumns.h"
#include "models/RowColumnsDeclare.inc"
};
