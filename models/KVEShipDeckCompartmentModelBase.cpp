/*
 * Defines the saved compartment's members from the column list its header uses too.
 */
#include "models/KVEShipDeckCompartmentModelBase.h"

#define KVE_ROW_CLASS KVEShipDeckCompartmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipDeckCompartmentColumns.h"
#include "models/RowColumnsDefine.inc"
