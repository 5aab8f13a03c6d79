// The captain's game configuration (death chance, defeat mode, hostility and
// combat scales), one row with the same id as GameData. Inserted by the save
// database.
#pragma once

#include "models/RowModel.h"

class KVEGameConfigModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameConfigColumns.h"
#include "models/RowColumnsDeclare.inc"
};
