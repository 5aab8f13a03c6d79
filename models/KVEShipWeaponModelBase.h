// A ship weapon of the game data: damage, range, attack type, costs and
// chances. Read by the game-data and save databases for ship combat.
#pragma once

#include "models/RowModel.h"

class KVEShipWeaponModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipWeaponModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipWeaponColumns.h"
#include "models/RowColumnsDeclare.inc"
};
