// A game-wide setting of the game data by id, with its texts. Read by the
// game-data database; the main menu reads a few values into the rules at
// start.
#pragma once

#include "models/RowModel.h"

class KVEConfigModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEConfigColumns.h"
#include "models/RowColumnsDeclare.inc"
};
