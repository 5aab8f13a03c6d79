// A rumor about a zone, known to the captain or not yet. Read (joined with its
// zone and planet), inserted, updated and deleted by the save database for the
// rumor lifecycle and the zone screens.
#pragma once

#include "models/RowModel.h"

class KVERumorZoneModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVERumorZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorZoneColumns.h"
#include "models/RowColumnsDeclare.inc"
};
