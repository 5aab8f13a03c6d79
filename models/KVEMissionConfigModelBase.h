// A row of a data-driven mission or recruit template of the game data: group,
// option values, picture and texts. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEMissionConfigModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMissionConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMissionConfigColumns.h"
#include "models/RowColumnsDeclare.inc"
};
