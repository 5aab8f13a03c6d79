/*
 * Expands the column list into code for the class declared in the header.
 */
#include "models/KVEMapZoneModelBase.h"

// Both macros must be defined before the include that reads them.
#define KVE_ROW_CLASS KVEMapZoneModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapZoneColumns.h"
#include "models/RowColumnsDefine.inc"
