/*
 * Defines the cargo row's members from the same column list its header declares them with.
 */
#include "models/KVEShipCargoModelBase.h"

#define KVE_ROW_CLASS KVEShipCargoModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipCargoColumns.h"
#include "models/RowColumnsDefine.inc"
