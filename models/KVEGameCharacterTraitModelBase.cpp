/*
 * Expands the trait column list into the row class's member definitions.
 */
#include "models/KVEGameCharacterTraitModelBase.h"

#define KVE_ROW_CLASS KVEGameCharacterTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameCharacterTraitColumns.h"
#include "models/RowColumnsDefine.inc"
