// One weighted entry of the opponent generator's ship roll: a ship type that
// an AI captain type may fly from a challenge level on, for a faction, with
// its pattern. A game-data catalogue row.
#pragma once

#include "models/RowModel.h"

class KVEShipTypeAiRollerModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipTypeAiRollerModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipTypeAiRollerColumns.h"
#include "models/RowColumnsDeclare.inc"
};
