// One action of a mission stage at one zone: for and against whom, its
// payment, visibility (negated while the mission is on offer) and story blocks.
#pragma once

#include "models/RowModel.h"

class KVEGameMissionStepModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameMissionStepModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionStepColumns.h"
#include "models/RowColumnsDeclare.inc"
};
