// A kind of crew member in the game data: health and morale scales and floors,
// resistance, toughness and dodge factors, descriptions. Read by the game-data
// database.
#pragma once

#include "models/RowModel.h"

class KVECharacterTypeModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECharacterTypeModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterTypeColumns.h"
#include "models/RowColumnsDeclare.inc"
};
