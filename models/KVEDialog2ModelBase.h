// A line of dialogue of the game data: whose face to show, the story flags it
// needs, its font, pictures and text. Read by the save database for the dialog
// screens.
#pragma once

#include "models/RowModel.h"

class KVEDialog2ModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEDialog2ModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEDialog2Columns.h"
#include "models/RowColumnsDeclare.inc"
};
