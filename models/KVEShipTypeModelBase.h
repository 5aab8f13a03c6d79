// A ship hull of the game data: names, prices, skeleton files, base values,
// berths and slots. Read by the game-data database for the new-game and
// shipyard lists.
#pragma once

#include "models/RowModel.h"

class KVEShipTypeModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipTypeModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipTypeColumns.h"
#include "models/RowColumnsDeclare.inc"
};
