/*
 * Generates the captain summary row's members from its column list.
 */
#include "models/KVECoreDataModelBase.h"

#define KVE_ROW_CLASS KVECoreDataModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECoreDataColumns.h"
#include "models/RowColumnsDefine.inc"
