/*
 * Hands the level table class and its column list to RowColumnsDefine.inc.
 */
#include "models/KVECharacterLevelModelBase.h"

#define KVE_ROW_CLASS KVECharacterLevelModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterLevelColumns.h"
#include "models/RowColumnsDefine.inc"
