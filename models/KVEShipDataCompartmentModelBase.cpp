/*
 * Expands the catalogue compartment's column list into the members its header declares.
 */
#include "models/KVEShipDataCompartmentModelBase.h"

#define KVE_ROW_CLASS KVEShipDataCompartmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipDataCompartmentColumns.h"
#include "models/RowColumnsDefine.inc"
