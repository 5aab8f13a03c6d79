// A combat waiting to be fought or being fought: its kind, opponent, turn,
// range and the encountered captain's hostility. The combat hub and screens
// read and update it through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameCombatPendingModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameCombatPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCombatPendingColumns.h"
#include "models/RowColumnsDeclare.inc"
};
