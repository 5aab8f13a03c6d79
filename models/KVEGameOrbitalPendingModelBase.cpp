/*
 * Builds the orbital hand's column code from its header's own list.
 */
#include "models/KVEGameOrbitalPendingModelBase.h"

#define KVE_ROW_CLASS KVEGameOrbitalPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameOrbitalPendingColumns.h"
#include "models/RowColumnsDefine.inc"
