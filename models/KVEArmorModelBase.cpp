/*
 * Gives RowColumnsDefine.inc the same class and armor columns as the header.
 */
#include "models/KVEArmorModelBase.h"

#define KVE_ROW_CLASS KVEArmorModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEArmorColumns.h"
#include "models/RowColumnsDefine.inc"
