// Which quadrant of a generated galaxy trades which good. Written by galaxy
// generation, read by the map and save databases.
#pragma once

#include "models/RowModel.h"

class KVEMapResourceQuadrantModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapResourceQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapResourceQuadrantColumns.h"
#include "models/RowColumnsDeclare.inc"
};
