/*
 * Expands the quest state columns and creates rows in one class, without a separate base.
 */
#include "models/KVEQuestStateModel.h"

#define KVE_ROW_CLASS KVEQuestStateModel
#define KVE_ROW_COLUMNS "models/columns/KVEQuestStateColumns.h"
#include "models/RowColumnsDefine.inc"

KVEQuestStateModel* KVEQuestStateModel::create() {
    return createRow<KVEQuestStateModel>();
}
