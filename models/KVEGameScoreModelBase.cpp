/*
 * Builds the score counter's column code from its header's own list.
 */
#include "models/KVEGameScoreModelBase.h"

#define KVE_ROW_CLASS KVEGameScoreModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameScoreColumns.h"
#include "models/RowColumnsDefine.inc"
