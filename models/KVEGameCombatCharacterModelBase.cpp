/*
 * Names the row class and the column list that RowColumnsDefine.inc works from.
 */
#include "models/KVEGameCombatCharacterModelBase.h"

#define KVE_ROW_CLASS KVEGameCombatCharacterModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCombatCharacterColumns.h"
#include "models/RowColumnsDefine.inc"
