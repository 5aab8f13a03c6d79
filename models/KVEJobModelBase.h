// A job at one level of the game data, with its seventeen skill bonuses. Read
// by the game-data and save databases.
#pragma once

#include "models/RowModel.h"

class KVEJobModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEJobModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEJobColumns.h"
#include "models/RowColumnsDeclare.inc"
};
