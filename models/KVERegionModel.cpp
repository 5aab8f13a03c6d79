/*
 * Expands the region columns and creates rows in one class, without a separate base.
 */
#include "models/KVERegionModel.h"

#define KVE_ROW_CLASS KVERegionModel
#define KVE_ROW_COLUMNS "models/columns/KVERegionColumns.h"
#include "models/RowColumnsDefine.inc"

KVERegionModel* KVERegionModel::create() {
    return createRow<KVERegionModel>();
}
