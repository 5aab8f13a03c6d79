// A story block scheduled at a zone (a negative zone id: any zone) from a turn
// on (-1: any turn). Read and written by the save database for the block
// engine.
#pragma once

#include "models/RowModel.h"

class KVEGameBlockZoneModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameBlockZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockZoneColumns.h"
#include "models/RowColumnsDeclare.inc"
};
