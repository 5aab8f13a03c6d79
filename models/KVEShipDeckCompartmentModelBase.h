// One compartment slot of a ship in a save game: the component installed
// there and its damage. Read and written by the save database's ship queries.
#pragma once

#include "models/RowModel.h"

class KVEShipDeckCompartmentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEShipDeckCompartmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipDeckCompartmentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
