// The tile of a gate on a region's tile map. Read by the save database when
// the region map places its gates.
#pragma once

#include "models/RowModel.h"

class KVERegionMapGateModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERegionMapGateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapGateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
