/*
 * Builds the zone hand's column code from its header's own list.
 */
#include "models/KVEGameExplorerPendingModelBase.h"

#define KVE_ROW_CLASS KVEGameExplorerPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameExplorerPendingColumns.h"
#include "models/RowColumnsDefine.inc"
