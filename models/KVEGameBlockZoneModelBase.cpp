/*
 * Generates the zone block row's members from its column list.
 */
#include "models/KVEGameBlockZoneModelBase.h"

#define KVE_ROW_CLASS KVEGameBlockZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockZoneColumns.h"
#include "models/RowColumnsDefine.inc"
