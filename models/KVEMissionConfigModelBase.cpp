/*
 * Expands the mission config columns into the base row's member code.
 */
#include "models/KVEMissionConfigModelBase.h"

// The header must name the same class and column list.
#define KVE_ROW_CLASS KVEMissionConfigModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMissionConfigColumns.h"
#include "models/RowColumnsDefine.inc"
