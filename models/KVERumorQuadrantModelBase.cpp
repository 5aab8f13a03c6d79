/*
 * Expands the quadrant rumor column list into definitions matching the header's declarations.
 */
#include "models/KVERumorQuadrantModelBase.h"

#define KVE_ROW_CLASS KVERumorQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorQuadrantColumns.h"
#include "models/RowColumnsDefine.inc"
