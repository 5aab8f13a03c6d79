/*
 * Generates the quadrant block row's members and its factory in one class, without a separate
 * base.
 */
#include "models/KVEGameBlockModel.h"

#define KVE_ROW_CLASS KVEGameBlockModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameBlockModel* KVEGameBlockModel::create() {
    return createRow<KVEGameBlockModel>();
}
