/*
 * Builds the route step's column code from its header's own list.
 */
#include "models/KVEGamePathStepModelBase.h"

#define KVE_ROW_CLASS KVEGamePathStepModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGamePathStepColumns.h"
#include "models/RowColumnsDefine.inc"
