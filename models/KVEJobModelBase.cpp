/*
 * Defines the job row's column members from its header's list.
 */
#include "models/KVEJobModelBase.h"

#define KVE_ROW_CLASS KVEJobModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEJobColumns.h"
#include "models/RowColumnsDefine.inc"
