/*
 * Builds the trait row's column code from its header's own list.
 */
#include "models/KVEGameContactTraitModelBase.h"

#define KVE_ROW_CLASS KVEGameContactTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactTraitColumns.h"
#include "models/RowColumnsDefine.inc"
