/*
 * Defines the lore page's column members from its header's list.
 */
#include "models/KVELibraryPageModelBase.h"

#define KVE_ROW_CLASS KVELibraryPageModelBase
#define KVE_ROW_COLUMNS "models/columns/KVELibraryPageColumns.h"
#include "models/RowColumnsDefine.inc"
