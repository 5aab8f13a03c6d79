// A personal weapon of the game data: damage, parry, penetration, range,
// price, pictures and sounds. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEWeaponModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEWeaponModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEWeaponColumns.h"
#include "models/RowColumnsDeclare.inc"
};
