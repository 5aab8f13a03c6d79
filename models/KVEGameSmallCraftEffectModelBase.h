// A ship effect active on a small craft during combat, with its turns left.
// Written by ship combat through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameSmallCraftEffectModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameSmallCraftEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameSmallCraftEffectColumns.h"
#include "models/RowColumnsDeclare.inc"
};
