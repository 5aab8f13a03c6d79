/*
 * Defines the personal weapon's column members and creates its rows through createRow.
 */
#include "models/KVEGameWeaponModel.h"

#define KVE_ROW_CLASS KVEGameWeaponModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameWeaponColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameWeaponModel* KVEGameWeaponModel::create() {
    return createRow<KVEGameWeaponModel>();
}
