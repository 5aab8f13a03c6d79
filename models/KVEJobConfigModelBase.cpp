/*
 * Defines the job configuration's column members from its header's list.
 */
#include "models/KVEJobConfigModelBase.h"

#define KVE_ROW_CLASS KVEJobConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEJobConfigColumns.h"
#include "models/RowColumnsDefine.inc"
