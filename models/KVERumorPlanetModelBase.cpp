/*
 * Generates the base row's member definitions from the column list its header also names.
 */
#include "models/KVERumorPlanetModelBase.h"

#define KVE_ROW_CLASS KVERumorPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVERumorPlanetColumns.h"
#include "models/RowColumnsDefine.inc"
