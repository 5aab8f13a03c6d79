/*
 * Generates the character type row's members from its column list.
 */
#include "models/KVECharacterTypeModelBase.h"

#define KVE_ROW_CLASS KVECharacterTypeModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterTypeColumns.h"
#include "models/RowColumnsDefine.inc"
