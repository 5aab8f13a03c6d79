/*
 * Defines the item row's columns from the header's list and creates rows through createRow.
 */
#include "models/KVEGameItemModel.h"

#define KVE_ROW_CLASS KVEGameItemModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameItemColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameItemModel* KVEGameItemModel::create() {
    return createRow<KVEGameItemModel>();
}
