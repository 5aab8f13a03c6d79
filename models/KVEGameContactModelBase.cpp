/*
 * Builds the contact's stored-column code from the list its header declares.
 */
#include "models/KVEGameContactModelBase.h"

#define KVE_ROW_CLASS KVEGameContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactColumns.h"
#include "models/RowColumnsDefine.inc"
