/*
 * Supplies the small craft class and columns to the shared define include.
 */
#include "models/KVESmallCraftModelBase.h"

#define KVE_ROW_CLASS KVESmallCraftModelBase
#define KVE_ROW_COLUMNS "models/columns/KVESmallCraftColumns.h"
#include "models/RowColumnsDefine.inc"
