/*
 * Builds the mission row's column code from the list its header declares.
 */
#include "models/KVEGameMissionModelBase.h"

#define KVE_ROW_CLASS KVEGameMissionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameMissionColumns.h"
#include "models/RowColumnsDefine.inc"
