// A captain-creation template of the new-game wizard: its priorities and
// profession. Read and written by the core database.
#pragma once

#include "models/RowModel.h"

class KVETemplateModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVETemplateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETemplateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
