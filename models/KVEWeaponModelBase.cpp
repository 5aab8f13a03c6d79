/*
 * Feeds the personal weapon class and columns to the define include.
 */
#include "models/KVEWeaponModelBase.h"

#define KVE_ROW_CLASS KVEWeaponModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEWeaponColumns.h"
#include "models/RowColumnsDefine.inc"
