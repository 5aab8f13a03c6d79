// One trait of a crew member: which trait, whether the captain knows of it,
// and a per-trait option value. Read by the crew queries.
#pragma once

#include "models/RowModel.h"

class KVEGameCharacterTraitModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameCharacterTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCharacterTraitColumns.h"
#include "models/RowColumnsDeclare.inc"
};
