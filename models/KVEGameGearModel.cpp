/*
 * Defines the gear row's columns from the header's list and creates rows through createRow.
 */
#include "models/KVEGameGearModel.h"

#define KVE_ROW_CLASS KVEGameGearModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameGearColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameGearModel* KVEGameGearModel::create() {
    return createRow<KVEGameGearModel>();
}
