// A jump gate between two quadrants of the galaxy, with the direction code
// under which it leaves each. Read by the map database and the gate jump.
#pragma once

#include "models/RowModel.h"

class KVEMapGateModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapGateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapGateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
