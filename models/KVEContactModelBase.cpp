/*
 * Generates the contact type row's members from its column list.
 */
#include "models/KVEContactModelBase.h"

#define KVE_ROW_CLASS KVEContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEContactColumns.h"
#include "models/RowColumnsDefine.inc"
