// A quest flag: set while a row of its stateType exists. The table's gameTurn
// column is not held here; the quest-log reader joins it into its own rows.
#pragma once

#include "models/RowModel.h"

class KVEQuestStateModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEQuestStateModel* create();

#define KVE_ROW_CLASS KVEQuestStateModel
#define KVE_ROW_COLUMNS "models/columns/KVEQuestStateColumns.h"
#include "models/RowColumnsDeclare.inc"
};
