/*
 * Expands the journal columns into the base row's member code.
 */
#include "models/KVEQuestLog2ModelBase.h"

// The include below reads both macros, so they come first.
#define KVE_ROW_CLASS KVEQuestLog2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEQuestLog2Columns.h"
#include "models/RowColumnsDefine.inc"
