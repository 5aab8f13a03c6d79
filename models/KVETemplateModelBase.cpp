/*
 * Ties the template class to the column list used for its definitions.
 */
#include "models/KVETemplateModelBase.h"

#define KVE_ROW_CLASS KVETemplateModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETemplateColumns.h"
#include "models/RowColumnsDefine.inc"
