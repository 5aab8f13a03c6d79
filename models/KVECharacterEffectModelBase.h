// A timed effect on a crew member in a crew fight: the catalogue effect and
// the combat turns it has left. Written by the save database for the crew
// combat.
#pragma once

#include "models/RowModel.h"

class KVECharacterEffectModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECharacterEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterEffectColumns.h"
#include "models/RowColumnsDeclare.inc"
};
