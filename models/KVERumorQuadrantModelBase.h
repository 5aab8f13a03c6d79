// An event across a quadrant (turnEnding -1: without end), known to the
// captain or not yet. Read (joined with its quadrant), inserted, updated and
// deleted by the save database.
#pragma once

#include "models/RowModel.h"

class KVERumorQuadrantModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERumorQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorQuadrantColumns.h"
#include "models/RowColumnsDeclare.inc"
};
