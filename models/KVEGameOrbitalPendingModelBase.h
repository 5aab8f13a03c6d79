// A dealt hand stored for a planet's orbital operation (patrol, spy, blockade,
// salvage): the five card codes and the last turn it is used. Read, inserted
// and deleted by the save database for the orbit screens.
#pragma once

#include "models/RowModel.h"

class KVEGameOrbitalPendingModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameOrbitalPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameOrbitalPendingColumns.h"
#include "models/RowColumnsDeclare.inc"
};
