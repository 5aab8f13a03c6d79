/*
 * Expands the gate columns into the base row's member code.
 */
#include "models/KVERegionMapGateModelBase.h"

// Class and column list must match those in the header.
#define KVE_ROW_CLASS KVERegionMapGateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapGateColumns.h"
#include "models/RowColumnsDefine.inc"
