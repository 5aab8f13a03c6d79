// A trade good of the game data (the id is the resource id of cargo and
// economy rows): its economy weight in each zone type, legality and permit.
// Read by the save and map databases.
#pragma once

#include "models/RowModel.h"

class KVEResourcesByResourceModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEResourcesByResourceModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEResourcesByResourceColumns.h"
#include "models/RowColumnsDeclare.inc"
};
