/*
 * Expands the trade good columns into the base row's member code.
 */
#include "models/KVEResourcesByResourceModelBase.h"

#define KVE_ROW_CLASS KVEResourcesByResourceModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEResourcesByResourceColumns.h"
#include "models/RowColumnsDefine.inc"
