/*
 * Generates the planet block row's members from its column list.
 */
#include "models/KVEGameBlockPlanetModelBase.h"

#define KVE_ROW_CLASS KVEGameBlockPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockPlanetColumns.h"
#include "models/RowColumnsDefine.inc"
