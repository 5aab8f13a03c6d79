/*
 * Sets the two macros that RowColumnsDefine.inc needs, using the header's own column list.
 */
#include "models/KVEGameCombatPendingModelBase.h"

#define KVE_ROW_CLASS KVEGameCombatPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCombatPendingColumns.h"
#include "models/RowColumnsDefine.inc"
