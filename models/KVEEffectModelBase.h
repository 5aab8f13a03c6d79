// A personal effect of the game data (from traits, equipment and temporary
// conditions): its bonuses, damage kinds, resistances, attribute changes and
// texts. Read by the game-data and save databases.
#pragma once

#include "models/RowModel.h"

class KVEEffectModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEEffectColumns.h"
#include "models/RowColumnsDeclare.inc"
};
