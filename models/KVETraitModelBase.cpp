/*
 * Chooses the trait class and columns that the define include works on.
 */
#include "models/KVETraitModelBase.h"

#define KVE_ROW_CLASS KVETraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETraitColumns.h"
#include "models/RowColumnsDefine.inc"
