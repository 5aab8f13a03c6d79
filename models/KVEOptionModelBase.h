// One stored option (id -1 after init: not stored yet). Read by group into a
// dictionary keyed by optionKey and written by the core database.
#pragma once

#include "models/RowModel.h"

class KVEOptionModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEOptionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEOptionColumns.h"
#include "models/RowColumnsDeclare.inc"
};
