// The opponent of a story ship combat: its behaviour, faction, level bonus,
// names and the blocks played before and after the fight. Read by the game-
// data database; copied into the pending combat row.
#pragma once

#include "models/RowModel.h"

class KVEBlockShipCombatModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEBlockShipCombatModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlockShipCombatColumns.h"
#include "models/RowColumnsDeclare.inc"
};
