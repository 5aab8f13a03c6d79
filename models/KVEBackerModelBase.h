// An entry of the credits screen's list. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEBackerModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEBackerModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBackerColumns.h"
#include "models/RowColumnsDeclare.inc"
};
