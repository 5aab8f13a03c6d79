// A condition of a whole system (a blockade, a storm ...), known to the
// captain or not yet. Read (joined with its planet), inserted, updated and
// deleted by the save database.
#pragma once

#include "models/RowModel.h"

class KVERumorPlanetModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERumorPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorPlanetColumns.h"
#include "models/RowColumnsDeclare.inc"
};
