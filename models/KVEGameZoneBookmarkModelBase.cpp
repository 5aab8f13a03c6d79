/*
 * Defines the bookmark's column members from the list its header declares.
 */
#include "models/KVEGameZoneBookmarkModelBase.h"

#define KVE_ROW_CLASS KVEGameZoneBookmarkModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneBookmarkColumns.h"
#include "models/RowColumnsDefine.inc"
