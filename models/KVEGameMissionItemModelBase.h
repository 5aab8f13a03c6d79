// A package, passenger or prisoner carried for a mission, with its
// legality and the factions it is carried for and against.
#pragma once

#include "models/RowModel.h"

class KVEGameMissionItemModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameMissionItemModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionItemColumns.h"
#include "models/RowColumnsDeclare.inc"
};
