// Fields that KVEShipDeckCompartmentModel adds to the ShipDeckCompartment
// columns: the joined ShipComponent columns (all but _id), then the repair
// lists' mark. Expanded by models/RowFieldsDeclare.inc; no include guard on
// purpose.
#include "models/columns/KVEShipDeckCompartmentComponentFields.h"
#include "models/columns/KVEShipDeckCompartmentAvailabilityFields.h"
FIELD_BOOL(selected, Selected, false)
