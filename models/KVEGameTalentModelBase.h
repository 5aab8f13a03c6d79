// One talent a crew member has learned and the turn it was last used
// (-1000 when newly learned, so it is usable at once).
#pragma once

#include "models/RowModel.h"

class KVEGameTalentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameTalentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameTalentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
