/*
 * Points the shared define include at the unlock class and columns.
 */
#include "models/KVEUnlock2ModelBase.h"

#define KVE_ROW_CLASS KVEUnlock2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEUnlock2Columns.h"
#include "models/RowColumnsDefine.inc"
