// The captain's standing with one faction: reputation, rank, permit, edict and
// wanted level. Read and written by the save database's rank queries.
#pragma once

#include "models/RowModel.h"

class KVECharacterRankModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECharacterRankModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterRankColumns.h"
#include "models/RowColumnsDeclare.inc"
};
