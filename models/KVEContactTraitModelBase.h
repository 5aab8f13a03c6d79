// A contact trait type of the game data: its name, description, icon, the
// group traits of one kind are drawn from, and the score it carries.
#pragma once

#include "models/RowModel.h"

class KVEContactTraitModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEContactTraitModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEContactTraitColumns.h"
#include "models/RowColumnsDeclare.inc"
};
