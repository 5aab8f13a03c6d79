/*
 * Pairs the crew combat class with its column list for RowColumnsDefine.inc.
 */
#include "models/KVEBlockCrewCombatModelBase.h"

#define KVE_ROW_CLASS KVEBlockCrewCombatModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlockCrewCombatColumns.h"
#include "models/RowColumnsDefine.inc"
