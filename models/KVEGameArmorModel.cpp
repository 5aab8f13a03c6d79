/*
 * Generates the owned armor row's members and its factory in one class, without a separate base.
 */
#include "models/KVEGameArmorModel.h"

#define KVE_ROW_CLASS KVEGameArmorModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameArmorColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameArmorModel* KVEGameArmorModel::create() {
    return createRow<KVEGameArmorModel>();
}
