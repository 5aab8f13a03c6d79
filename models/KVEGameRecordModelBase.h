// An intel record about a faction (50 and above: scientific intel), planet or
// conflict, with the units held. Read and written by the save database for the
// intel screens.
#pragma once

#include "models/RowModel.h"

class KVEGameRecordModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameRecordModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameRecordColumns.h"
#include "models/RowColumnsDeclare.inc"
};
