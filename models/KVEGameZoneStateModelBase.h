// A zone's stock of services (spice, recruits, doctor, exploration runs) and
// the turn it was last rolled. Kept by the zone hub through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameZoneStateModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameZoneStateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneStateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
