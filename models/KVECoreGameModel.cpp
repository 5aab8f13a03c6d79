/*
 * Generates the captain index row's members and its factory in one class, without a separate base.
 */
#include "models/KVECoreGameModel.h"

#define KVE_ROW_CLASS KVECoreGameModel
#define KVE_ROW_COLUMNS "models/columns/KVECoreGameColumns.h"
#include "models/RowColumnsDefine.inc"

KVECoreGameModel* KVECoreGameModel::create() {
    return createRow<KVECoreGameModel>();
}
