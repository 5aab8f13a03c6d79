// A cargo batch left in a zone's stash. Read (joined with its resource),
// inserted, updated and deleted by the save database for the stash screens.
#pragma once

#include "models/RowModel.h"

class KVEStashCargoModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEStashCargoModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEStashCargoColumns.h"
#include "models/RowColumnsDeclare.inc"
};
