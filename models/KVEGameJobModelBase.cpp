/*
 * Builds the job row's column code from the list its header declares.
 */
#include "models/KVEGameJobModelBase.h"

#define KVE_ROW_CLASS KVEGameJobModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameJobColumns.h"
#include "models/RowColumnsDefine.inc"
