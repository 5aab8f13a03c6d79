// A dealt hand stored for a zone (exploration or black-market access): the
// five card codes and the last turn it is used. Read, inserted and deleted by
// the save database for the card screens.
#pragma once

#include "models/RowModel.h"

class KVEGameExplorerPendingModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameExplorerPendingModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameExplorerPendingColumns.h"
#include "models/RowColumnsDeclare.inc"
};
