/*
 * Supplies RowColumnsDefine.inc with the story block class and its columns.
 */
#include "models/KVEBlock2ModelBase.h"

#define KVE_ROW_CLASS KVEBlock2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEBlock2Columns.h"
#include "models/RowColumnsDefine.inc"
