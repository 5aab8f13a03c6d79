/*
 * Generates the in-memory card's members by expanding its column list.
 */
#include "models/KVEExplorerResultModelBase.h"

#define KVE_ROW_CLASS KVEExplorerResultModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEExplorerResultColumns.h"
#include "models/RowColumnsDefine.inc"
