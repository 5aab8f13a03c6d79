/*
 * Generates the config row's members by expanding its column list.
 */
#include "models/KVEConfigModelBase.h"

#define KVE_ROW_CLASS KVEConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEConfigColumns.h"
#include "models/RowColumnsDefine.inc"
