/*
 * Gives RowColumnsDefine.inc the same class and standing columns as the header.
 */
#include "models/KVECharacterRankModelBase.h"

#define KVE_ROW_CLASS KVECharacterRankModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterRankColumns.h"
#include "models/RowColumnsDefine.inc"
