// A story block scheduled with a contact from a turn on. Read and written by
// the save database for the block engine.
#pragma once

#include "models/RowModel.h"

class KVEGameBlockContactModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameBlockContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockContactColumns.h"
#include "models/RowColumnsDeclare.inc"
};
