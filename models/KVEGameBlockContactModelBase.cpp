/*
 * Generates the contact block row's members from its column list.
 */
#include "models/KVEGameBlockContactModelBase.h"

#define KVE_ROW_CLASS KVEGameBlockContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockContactColumns.h"
#include "models/RowColumnsDefine.inc"
