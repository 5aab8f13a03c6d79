/*
 * Defines the effect row's column members from the header's own list.
 */
#include "models/KVEGameSmallCraftEffectModelBase.h"

#define KVE_ROW_CLASS KVEGameSmallCraftEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameSmallCraftEffectColumns.h"
#include "models/RowColumnsDefine.inc"
