/*
 * Names the row class and column list that the shared define include expands.
 */
#include "models/KVEShipTypeModelBase.h"

#define KVE_ROW_CLASS KVEShipTypeModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipTypeColumns.h"
#include "models/RowColumnsDefine.inc"
