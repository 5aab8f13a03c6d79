/*
 * Defines the quadrant-and-good row's column members from its header's list.
 */
#include "models/KVEMapResourceQuadrantModelBase.h"

#define KVE_ROW_CLASS KVEMapResourceQuadrantModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapResourceQuadrantColumns.h"
#include "models/RowColumnsDefine.inc"
