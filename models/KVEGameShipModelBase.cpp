/*
 * Defines the ship row's column members from the list its header declares.
 */
#include "models/KVEGameShipModelBase.h"

#define KVE_ROW_CLASS KVEGameShipModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameShipColumns.h"
#include "models/RowColumnsDefine.inc"
