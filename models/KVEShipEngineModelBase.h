// A ship engine of the game data: action points, movement and fuel costs, mass
// and safety. Read by the game-data database.
#pragma once

#include "models/RowModel.h"

class KVEShipEngineModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipEngineModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipEngineColumns.h"
#include "models/RowColumnsDeclare.inc"
};
