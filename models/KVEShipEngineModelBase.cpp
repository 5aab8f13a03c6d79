/*
 * Expands the engine column list into definitions for what the header declares.
 */
#include "models/KVEShipEngineModelBase.h"

#define KVE_ROW_CLASS KVEShipEngineModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipEngineColumns.h"
#include "models/RowColumnsDefine.inc"
