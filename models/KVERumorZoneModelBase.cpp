/*
 * Turns the zone rumor column list into the definitions behind the header's declarations.
 */
#include "models/KVERumorZoneModelBase.h"

#define KVE_ROW_CLASS KVERumorZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorZoneColumns.h"
#include "models/RowColumnsDefine.inc"
