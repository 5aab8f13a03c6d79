// A quadrant of the galaxy as the map database stores it: its name, the region
// tile map it uses, whether it takes part in play and who holds it. Read by
// the map database and the save database's map queries.
#pragma once

#include "models/RowModel.h"

class KVEMapQuadrantModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapQuadrantColumns.h"
#include "models/RowColumnsDeclare.inc"
};
