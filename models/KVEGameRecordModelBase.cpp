/*
 * Builds the intel record's column code from its header's own list.
 */
#include "models/KVEGameRecordModelBase.h"

#define KVE_ROW_CLASS KVEGameRecordModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameRecordColumns.h"
#include "models/RowColumnsDefine.inc"
