// A mission of the save: who gives it, for which faction, until when, where
// it starts, its type, whether it is accepted, its texts and its requirements.
#pragma once

#include "models/RowModel.h"

class KVEGameMissionModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameMissionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionColumns.h"
#include "models/RowColumnsDeclare.inc"
};
