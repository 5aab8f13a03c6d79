// An unlock earned by play, kept across captains in core.db. Read (by unlock
// type) and written by the core database.
#pragma once

#include "models/RowModel.h"

class KVEUnlock2ModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEUnlock2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEUnlock2Columns.h"
#include "models/RowColumnsDeclare.inc"
};
