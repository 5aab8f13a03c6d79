/*
 * Holds both the column definitions and create(), as this row has no separate base class.
 */
#include "models/KVEBlockGroupModel.h"

#define KVE_ROW_CLASS KVEBlockGroupModel
#define KVE_ROW_COLUMNS "models/columns/KVEBlockGroupColumns.h"
#include "models/RowColumnsDefine.inc"

KVEBlockGroupModel* KVEBlockGroupModel::create() {
    return createRow<KVEBlockGroupModel>();
}
