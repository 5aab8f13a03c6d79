// A fighter or shuttle a ship owns: its hangar, pilot, damage, maintenance
// and combat state. Read and written by the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameSmallCraftModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameSmallCraftModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameSmallCraftColumns.h"
#include "models/RowColumnsDeclare.inc"
};
