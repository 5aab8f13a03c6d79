// One compartment slot of a hull in the game data: where it lies on the
// hull's deck map, its size and type, and the component (and small craft)
// a new ship of that hull carries there. A game-data catalogue row.
#pragma once

#include "models/RowModel.h"

class KVEShipDataCompartmentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipDataCompartmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipDataCompartmentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
