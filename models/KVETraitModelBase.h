// A crew trait of the game data: name, description, the effect it grants and
// the action it takes part in. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVETraitModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVETraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETraitColumns.h"
#include "models/RowColumnsDeclare.inc"
};
