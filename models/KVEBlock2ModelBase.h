// A story block of the game data: its preconditions, the event it plays and
// the effects applied afterwards. The game-data readers give 0 for a NULL
// number (so a missing condition or effect is none) and -1 only for a NULL id.
// Played by the block engine.
#pragma once

#include "models/RowModel.h"

class KVEBlock2ModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEBlock2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlock2Columns.h"
#include "models/RowColumnsDeclare.inc"
};
