/*
 * Defines the quadrant's column members from the list its header declares.
 */
#include "models/KVEMapQuadrantModelBase.h"

#define KVE_ROW_CLASS KVEMapQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapQuadrantColumns.h"
#include "models/RowColumnsDefine.inc"
