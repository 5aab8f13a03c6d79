/*
 * Defines the gear item's column members from its header's list.
 */
#include "models/KVEGearModelBase.h"

#define KVE_ROW_CLASS KVEGearModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGearColumns.h"
#include "models/RowColumnsDefine.inc"
