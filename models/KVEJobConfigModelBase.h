// A job configuration row of the game data (the id is a job type): base type,
// ordering, names and icon. Cached by the game-data database when it opens.
#pragma once

#include "models/RowModel.h"

class KVEJobConfigModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEJobConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEJobConfigColumns.h"
#include "models/RowColumnsDeclare.inc"
};
