/*
 * Hands the talent class and its column list to the define include.
 */
#include "models/KVETalentModelBase.h"

#define KVE_ROW_CLASS KVETalentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETalentColumns.h"
#include "models/RowColumnsDefine.inc"
