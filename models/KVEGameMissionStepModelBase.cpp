/*
 * Builds the mission step's column code from its header's own list.
 */
#include "models/KVEGameMissionStepModelBase.h"

#define KVE_ROW_CLASS KVEGameMissionStepModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionStepColumns.h"
#include "models/RowColumnsDefine.inc"
