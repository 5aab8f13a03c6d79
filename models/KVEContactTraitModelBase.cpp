/*
 * Generates the contact trait row's members from its column list.
 */
#include "models/KVEContactTraitModelBase.h"

#define KVE_ROW_CLASS KVEContactTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEContactTraitColumns.h"
#include "models/RowColumnsDefine.inc"
