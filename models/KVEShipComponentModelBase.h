// An installable ship component of the game data: what it adds to skills,
// holds, armor, fuel and mass, and its install and repair prices. The
// compartment readers take 10 for a NULL repair time or cost. Read by the
// game-data and save databases.
#pragma once

#include "models/RowModel.h"

class KVEShipComponentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipComponentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipComponentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
