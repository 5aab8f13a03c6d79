// A quest journal entry, visible once its quest state is reached. Read by its
// unqualified name while the save database has the game data attached.
#pragma once

#include "models/RowModel.h"

class KVEQuestLog2ModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEQuestLog2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEQuestLog2Columns.h"
#include "models/RowColumnsDeclare.inc"
};
