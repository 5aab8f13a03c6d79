/*
 * Defines the owned craft's column members from the header's list.
 */
#include "models/KVEGameSmallCraftModelBase.h"

#define KVE_ROW_CLASS KVEGameSmallCraftModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameSmallCraftColumns.h"
#include "models/RowColumnsDefine.inc"
