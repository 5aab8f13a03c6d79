// The size in tiles of a region's tile map (the row id is the region id). Read
// by the save and map databases.
#pragma once

#include "models/RowModel.h"

class KVERegionMapDataModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERegionMapDataModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapDataColumns.h"
#include "models/RowColumnsDeclare.inc"
};
