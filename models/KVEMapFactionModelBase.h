// A faction of a generated galaxy: its name and kind. Read by the map database
// and the save database's rank queries.
#pragma once

#include "models/RowModel.h"

class KVEMapFactionModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapFactionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapFactionColumns.h"
#include "models/RowColumnsDeclare.inc"
};
