/*
 * Hands the award class and its column list to RowColumnsDefine.inc.
 */
#include "models/KVECharacterAwardModelBase.h"

#define KVE_ROW_CLASS KVECharacterAwardModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterAwardColumns.h"
#include "models/RowColumnsDefine.inc"
