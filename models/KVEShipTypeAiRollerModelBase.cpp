/*
 * Generates the roll entry's definitions from the same column list as its header.
 */
#include "models/KVEShipTypeAiRollerModelBase.h"

#define KVE_ROW_CLASS KVEShipTypeAiRollerModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipTypeAiRollerColumns.h"
#include "models/RowColumnsDefine.inc"
