// One cargo batch in a ship's hold: resource, faction, units and the price
// paid. Read and written by the save database's cargo queries.
#pragma once

#include "models/RowModel.h"

class KVEShipCargoModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipCargoModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipCargoColumns.h"
#include "models/RowColumnsDeclare.inc"
};
