// The shortest gate route between an ordered pair of quadrants: their factions
// and the jump count and cost. Written by galaxy generation, read by the
// travel and atlas screens.
#pragma once

#include "models/RowModel.h"

class KVEMapRouteDistanceModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapRouteDistanceModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapRouteDistanceColumns.h"
#include "models/RowColumnsDeclare.inc"
};
