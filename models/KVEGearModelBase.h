// A personal gear item of the game data (mods and enhancers) with the effect
// it grants. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEGearModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGearModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGearColumns.h"
#include "models/RowColumnsDeclare.inc"
};
