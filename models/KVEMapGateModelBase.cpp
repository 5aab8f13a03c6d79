/*
 * Defines the jump gate's column members from its header's list.
 */
#include "models/KVEMapGateModelBase.h"

#define KVE_ROW_CLASS KVEMapGateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapGateColumns.h"
#include "models/RowColumnsDefine.inc"
