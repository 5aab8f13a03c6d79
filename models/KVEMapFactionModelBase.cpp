/*
 * Defines the faction's column members from the list its header declares.
 */
#include "models/KVEMapFactionModelBase.h"

#define KVE_ROW_CLASS KVEMapFactionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapFactionColumns.h"
#include "models/RowColumnsDefine.inc"
