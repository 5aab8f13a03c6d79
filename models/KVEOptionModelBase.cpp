/*
 * Expands the option columns into the base row's member code.
 */
#include "models/KVEOptionModelBase.h"

// Class and column list must match those in the header.
#define KVE_ROW_CLASS KVEOptionModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEOptionColumns.h"
#include "models/RowColumnsDefine.inc"
