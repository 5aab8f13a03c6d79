/*
 * Hands RowColumnsDefine.inc the class name and the header's column list.
 */
#include "models/KVEGameContactLinkModelBase.h"

#define KVE_ROW_CLASS KVEGameContactLinkModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactLinkColumns.h"
#include "models/RowColumnsDefine.inc"
