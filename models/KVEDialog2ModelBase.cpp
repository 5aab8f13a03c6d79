/*
 * Generates the dialogue row's members by expanding its column list.
 */
#include "models/KVEDialog2ModelBase.h"

#define KVE_ROW_CLASS KVEDialog2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEDialog2Columns.h"
#include "models/RowColumnsDefine.inc"
