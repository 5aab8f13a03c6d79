// A card of a dealt five-card hand (exploration, black-market access, orbital
// operations) as it lives in memory: its code, title, place in the hand and
// signed grade. No table holds cards; the base of KVEExplorerResultModel.
#pragma once

#include "models/RowModel.h"

class KVEExplorerResultModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEExplorerResultModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEExplorerResultColumns.h"
#include "models/RowColumnsDeclare.inc"
};
