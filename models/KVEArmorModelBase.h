// A personal armor of the game data: soak, hardness, dodge, price and
// pictures. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEArmorModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEArmorModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEArmorColumns.h"
#include "models/RowColumnsDeclare.inc"
};
