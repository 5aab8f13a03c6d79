/*
 * Defines the zone stock's column members from its header's list.
 */
#include "models/KVEGameZoneStateModelBase.h"

#define KVE_ROW_CLASS KVEGameZoneStateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneStateColumns.h"
#include "models/RowColumnsDefine.inc"
