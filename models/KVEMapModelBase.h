// A generated galaxy as the captains' index (core.db) lists it: name,
// description and the seed it was generated from. Read and written by the core
// database.
#pragma once

#include "models/RowModel.h"

class KVEMapModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEMapModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapColumns.h"
#include "models/RowColumnsDeclare.inc"
};
