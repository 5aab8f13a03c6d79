// A planet the captain has reached, with the turn of the latest arrival. Kept
// by the orbit screen and the new-game launch through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameKnownPlanetModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameKnownPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameKnownPlanetColumns.h"
#include "models/RowColumnsDeclare.inc"
};
