// A ship effect of the game data: its bonuses, damage over time, resistances
// and texts. Its readers give 0 for a NULL bonus and -1 for a NULL id or type.
// Read by the game-data and save databases.
#pragma once

#include "models/RowModel.h"

class KVEShipEffectModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipEffectColumns.h"
#include "models/RowColumnsDeclare.inc"
};
