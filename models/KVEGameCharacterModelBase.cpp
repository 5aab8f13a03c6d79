/*
 * Expands the shared column list into the row class's member definitions.
 */
#include "models/KVEGameCharacterModelBase.h"

#define KVE_ROW_CLASS KVEGameCharacterModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCharacterColumns.h"
#include "models/RowColumnsDefine.inc"
