/*
 * Defines the route distance's column members from its header's list.
 */
#include "models/KVEMapRouteDistanceModelBase.h"

#define KVE_ROW_CLASS KVEMapRouteDistanceModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapRouteDistanceColumns.h"
#include "models/RowColumnsDefine.inc"
