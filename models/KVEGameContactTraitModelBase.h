// One trait of one contact in the save, and whether the captain has
// learned it.
#pragma once

#include "models/RowModel.h"

class KVEGameContactTraitModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameContactTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactTraitColumns.h"
#include "models/RowColumnsDeclare.inc"
};
