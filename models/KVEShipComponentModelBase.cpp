/*
 * Generates the component row's definitions from one column list shared with the header.
 */
#include "models/KVEShipComponentModelBase.h"

#define KVE_ROW_CLASS KVEShipComponentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipComponentColumns.h"
#include "models/RowColumnsDefine.inc"
