/*
 * Expands the world tile columns into the base row's code.
 */
#include "models/KVERegionMapWorldModelBase.h"

// The header must use this same column list.
#define KVE_ROW_CLASS KVERegionMapWorldModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERegionMapWorldColumns.h"
#include "models/RowColumnsDefine.inc"
