// One job a crew member holds, at its rank, with the job's experience.
#pragma once

#include "models/RowModel.h"

class KVEGameJobModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameJobModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameJobColumns.h"
#include "models/RowColumnsDeclare.inc"
};
