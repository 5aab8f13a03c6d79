/*
 * Defines the learned talent's column members from its header's list.
 */
#include "models/KVEGameTalentModelBase.h"

#define KVE_ROW_CLASS KVEGameTalentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameTalentColumns.h"
#include "models/RowColumnsDefine.inc"
