/*
 * Supplies RowColumnsDefine.inc with the timed effect class and its columns.
 */
#include "models/KVECharacterEffectModelBase.h"

#define KVE_ROW_CLASS KVECharacterEffectModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterEffectColumns.h"
#include "models/RowColumnsDefine.inc"
