/*
 * Defines the crew member row's columns and its create() directly on one class.
 */
#include "models/KVECharacterModel.h"

#define KVE_ROW_CLASS KVECharacterModel
#define KVE_ROW_COLUMNS "models/columns/KVECharacterColumns.h"
#include "models/RowColumnsDefine.inc"

KVECharacterModel* KVECharacterModel::create() {
    return createRow<KVECharacterModel>();
}
