// A small craft type of the game data: hull, price, weapon, skills, costs,
// availability and pictures. Read for the craft shop and opponent crafts.
#pragma once

#include "models/RowModel.h"

class KVESmallCraftModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVESmallCraftModelBase
#define KVE_ROW_COLUMNS "models/columns/KVESmallCraftColumns.h"
#include "models/RowColumnsDeclare.inc"
};
