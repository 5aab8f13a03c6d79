/*
 * Supplies RowColumnsDefine.inc with the log entry class and its columns.
 */
#include "models/KVECaptainsLogModelBase.h"

#define KVE_ROW_CLASS KVECaptainsLogModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECaptainsLogColumns.h"
#include "models/RowColumnsDefine.inc"
