/*
 * Defines the market row's column members from its header's list.
 */
#include "models/KVEGameZoneEconModelBase.h"

#define KVE_ROW_CLASS KVEGameZoneEconModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneEconColumns.h"
#include "models/RowColumnsDefine.inc"
