// The opponents of a story crew combat: their crew type, faction, level bonus
// and the blocks played before and after the fight. Read by the game-data
// database.
#pragma once

#include "models/RowModel.h"

class KVEBlockCrewCombatModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEBlockCrewCombatModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlockCrewCombatColumns.h"
#include "models/RowColumnsDeclare.inc"
};
