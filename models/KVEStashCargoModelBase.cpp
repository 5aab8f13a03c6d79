/*
 * Pairs the stash cargo class with the columns its definitions come from.
 */
#include "models/KVEStashCargoModelBase.h"

#define KVE_ROW_CLASS KVEStashCargoModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEStashCargoColumns.h"
#include "models/RowColumnsDefine.inc"
