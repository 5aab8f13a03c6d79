// The tile of a world on a region's tile map; a generated planet refers to it
// by its regionId and worldId. Read by the save and map databases.
#pragma once

#include "models/RowModel.h"

class KVERegionMapWorldModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERegionMapWorldModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapWorldColumns.h"
#include "models/RowColumnsDeclare.inc"
};
