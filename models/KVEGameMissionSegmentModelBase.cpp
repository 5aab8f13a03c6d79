/*
 * Builds the mission stage's column code from its header's own list.
 */
#include "models/KVEGameMissionSegmentModelBase.h"

#define KVE_ROW_CLASS KVEGameMissionSegmentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionSegmentColumns.h"
#include "models/RowColumnsDefine.inc"
