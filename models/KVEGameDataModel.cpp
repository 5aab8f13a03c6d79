#include "models/KVEGameDataModel.h"

#define KVE_ROW_CLASS KVEGameDataModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameDataColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameDataModel* KVEGameDataModel::create() {
    return createRow<KVEGameDataModel>();
}
