/*
 * Binds the ship weapon class to its column list for the define include.
 */
#include "models/KVEShipWeaponModelBase.h"

#define KVE_ROW_CLASS KVEShipWeaponModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEShipWeaponColumns.h"
#include "models/RowColumnsDefine.inc"
