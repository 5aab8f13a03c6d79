// A page of the in-game lore library. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVELibraryPageModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVELibraryPageModelBase
#define KVE_ROW_COLUMNS "models/columns/KVELibraryPageColumns.h"
#include "models/RowColumnsDeclare.inc"
};
