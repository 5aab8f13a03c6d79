// A talent of the game data: where and how it is used, what it targets and
// does, who teaches it and its pictures. Read by the game-data and save
// databases.
#pragma once

#include "models/RowModel.h"

class KVETalentModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVETalentModelBase
#define KVE_ROW_COLUMNS "models/columns/KVETalentColumns.h"
#include "models/RowColumnsDeclare.inc"
};
