/*
 * Builds the effect row's definitions from the column list shared with its header.
 */
#include "models/KVEShipEffectModelBase.h"

#define KVE_ROW_CLASS KVEShipEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipEffectColumns.h"
#include "models/RowColumnsDefine.inc"
