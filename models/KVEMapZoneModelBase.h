// A landing zone of a planet as the map database stores it: its kind, its
// thirteen ratings, its ruling faction and its story id. Base of
// KVEMapZoneModel.
#pragma once

#include "models/RowModel.h"

class KVEMapZoneModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapZoneColumns.h"
#include "models/RowColumnsDeclare.inc"
};
