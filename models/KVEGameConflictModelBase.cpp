/*
 * Sets the class and column macros, which must precede the RowColumnsDefine.inc include.
 */
#include "models/KVEGameConflictModelBase.h"

#define KVE_ROW_CLASS KVEGameConflictModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameConflictColumns.h"
#include "models/RowColumnsDefine.inc"
