// One level of a level table of the game data: experience needed and the
// numbers that go with it. Read by the game-data and save databases for level-
// ups.
#pragma once

#include "models/RowModel.h"

class KVECharacterLevelModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECharacterLevelModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterLevelColumns.h"
#include "models/RowColumnsDeclare.inc"
};
