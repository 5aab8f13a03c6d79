/*
 * Generates the effect row's members by expanding its column list.
 */
#include "models/KVEEffectModelBase.h"

#define KVE_ROW_CLASS KVEEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEEffectColumns.h"
#include "models/RowColumnsDefine.inc"
