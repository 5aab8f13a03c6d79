// A crew member's GameCharacter row: ship, crew type, looks, story id,
// faction, name, the seventeen skills, the six attributes, pay and job. The
// crew readers give -1 for a NULL number except payRate (0), payTurn (1) and
// homeMapZoneId (0).
#pragma once

#include "models/RowModel.h"

class KVEGameCharacterModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameCharacterModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCharacterColumns.h"
#include "models/RowColumnsDeclare.inc"
};
