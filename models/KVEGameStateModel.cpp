/*
 * Defines the story flag's column members and creates its rows through createRow.
 */
#include "models/KVEGameStateModel.h"

#define KVE_ROW_CLASS KVEGameStateModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameStateColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameStateModel* KVEGameStateModel::create() {
    return createRow<KVEGameStateModel>();
}
