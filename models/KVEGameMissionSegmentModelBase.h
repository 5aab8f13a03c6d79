// A stage of a mission: its kind, its progress counter and its texts. A
// mission's stages are stored in order, so their ids are consecutive.
#pragma once

#include "models/RowModel.h"

class KVEGameMissionSegmentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameMissionSegmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionSegmentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
