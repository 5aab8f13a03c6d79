/*
 * Defines the galaxy index row's column members from its header's list.
 */
#include "models/KVEMapModelBase.h"

#define KVE_ROW_CLASS KVEMapModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapColumns.h"
#include "models/RowColumnsDefine.inc"
