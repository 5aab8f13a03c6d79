// An entry of the captain's own log. Read (newest turn first) and written by
// the save database.
#pragma once

#include "models/RowModel.h"

class KVECaptainsLogModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECaptainsLogModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECaptainsLogColumns.h"
#include "models/RowColumnsDeclare.inc"
};
