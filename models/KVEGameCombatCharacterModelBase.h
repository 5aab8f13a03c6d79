// One fighter of a crew combat: its line-up place, side and initiative.
// Written and read by the crew combat through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameCombatCharacterModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameCombatCharacterModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCombatCharacterColumns.h"
#include "models/RowColumnsDeclare.inc"
};
