// One score counter of the captain (an id below 1: not stored yet, so the
// update inserts it). Read and written by the save database; the award checks
// read it.
#pragma once

#include "models/RowModel.h"

class KVEGameScoreModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameScoreModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameScoreColumns.h"
#include "models/RowColumnsDeclare.inc"
};
