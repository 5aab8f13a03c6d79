/*
 * Builds the mission cargo row's column code from its header's list.
 */
#include "models/KVEGameMissionItemModelBase.h"

#define KVE_ROW_CLASS KVEGameMissionItemModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionItemColumns.h"
#include "models/RowColumnsDefine.inc"
