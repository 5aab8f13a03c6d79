/*
 * Expands the map size columns into the base row's code.
 */
#include "models/KVERegionMapDataModelBase.h"

// The header must use this same column list.
#define KVE_ROW_CLASS KVERegionMapDataModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapDataColumns.h"
#include "models/RowColumnsDefine.inc"
