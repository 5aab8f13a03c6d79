// A captain's summary for the saved-games list: level, faction, ship and turn
// reached. Read (joined with Games and Map) and written by the core database.
#pragma once

#include "models/RowModel.h"

class KVECoreDataModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECoreDataModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECoreDataColumns.h"
#include "models/RowColumnsDeclare.inc"
};
