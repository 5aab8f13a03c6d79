/*
 * Builds the ship effect's column code from its header's own list.
 */
#include "models/KVEGameShipEffectModelBase.h"

#define KVE_ROW_CLASS KVEGameShipEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameShipEffectColumns.h"
#include "models/RowColumnsDefine.inc"
