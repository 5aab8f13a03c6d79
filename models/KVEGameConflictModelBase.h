// A conflict between two factions in the save (trade bans and wars, spy
// wars, alliances), with both sides' scores and its quadrant, contact and block.
#pragma once

#include "models/RowModel.h"

class KVEGameConflictModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameConflictModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameConflictColumns.h"
#include "models/RowColumnsDeclare.inc"
};
