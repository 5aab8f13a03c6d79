/*
 * Sets the class and column macros before RowColumnsDefine.inc is included.
 */
#include "models/KVEGameConfigModelBase.h"

#define KVE_ROW_CLASS KVEGameConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameConfigColumns.h"
#include "models/RowColumnsDefine.inc"
