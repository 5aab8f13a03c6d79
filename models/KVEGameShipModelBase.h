// A ship of the save database: the player's ships and the ships made for
// encounters, with position, hull, fuel and docking zone. Read and written by
// the save database and the save-list reader.
#pragma once

#include "models/RowModel.h"

class KVEGameShipModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameShipModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameShipColumns.h"
#include "models/RowColumnsDeclare.inc"

#define KVE_ROW_FIELDS "models/columns/KVEGameShipModelBaseFields.h"
#include "models/RowFieldsDeclare.inc"
};
