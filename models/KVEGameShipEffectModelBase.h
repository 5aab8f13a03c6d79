// An effect active on a ship with its turns left. Written by the save
// database when combat or an event puts an effect on a ship.
#pragma once

#include "models/RowModel.h"

class KVEGameShipEffectModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameShipEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameShipEffectColumns.h"
#include "models/RowColumnsDeclare.inc"
};
