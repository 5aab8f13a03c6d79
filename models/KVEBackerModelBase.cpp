/*
 * Hands the backer class and its column list to RowColumnsDefine.inc.
 */
#include "models/KVEBackerModelBase.h"

#define KVE_ROW_CLASS KVEBackerModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBackerColumns.h"
#include "models/RowColumnsDefine.inc"
