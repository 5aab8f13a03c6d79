/*
 * Pairs the ship combat class with its column list for RowColumnsDefine.inc.
 */
#include "models/KVEBlockShipCombatModelBase.h"

#define KVE_ROW_CLASS KVEBlockShipCombatModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlockShipCombatColumns.h"
#include "models/RowColumnsDefine.inc"
