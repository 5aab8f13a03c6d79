// One step of the plotted autopilot route, inserted in route order. Read and
// written by the save database for the autopilot.
#pragma once

#include "models/RowModel.h"

class KVEGamePathStepModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGamePathStepModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGamePathStepColumns.h"
#include "models/RowColumnsDeclare.inc"
};
