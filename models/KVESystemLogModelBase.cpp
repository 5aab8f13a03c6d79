/*
 * Selects the news row class and columns for the shared define include.
 */
#include "models/KVESystemLogModelBase.h"

#define KVE_ROW_CLASS KVESystemLogModelBase
#define KVE_ROW_COLUMNS "models/columns/KVESystemLogColumns.h"
#include "models/RowColumnsDefine.inc"
