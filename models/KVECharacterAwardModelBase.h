// One award the captain has earned: its type and the turn it was earned. Read
// and written by the save database for the award list and the memoirs.
#pragma once

#include "models/RowModel.h"

class KVECharacterAwardModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVECharacterAwardModelBase
#define KVE_ROW_COLUMNS "models/columns/KVECharacterAwardColumns.h"
#include "models/RowColumnsDeclare.inc"
};
