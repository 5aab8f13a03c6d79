// A line of galaxy news for a quadrant (-1: every quadrant), possibly about a
// contact. Read and written by the save database for the news screens.
#pragma once

#include "models/RowModel.h"

class KVESystemLogModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVESystemLogModelBase
#define KVE_ROW_COLUMNS "models/columns/KVESystemLogColumns.h"
#include "models/RowColumnsDeclare.inc"
};
