/*
 * Builds the reached-planet row's column code from its header's own list.
 */
#include "models/KVEGameKnownPlanetModelBase.h"

#define KVE_ROW_CLASS KVEGameKnownPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameKnownPlanetColumns.h"
#include "models/RowColumnsDefine.inc"
