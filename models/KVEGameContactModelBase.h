// The eighteen stored columns of a contact of the save. The contact model
// (KVEGameContactModel) adds its type, residence and derived profile.
#pragma once

#include "models/RowModel.h"

class KVEGameContactModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactColumns.h"
#include "models/RowColumnsDeclare.inc"
};
