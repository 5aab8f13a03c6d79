// The captain's bookmark on a zone: its kind and title. Read, written and
// deleted by zone through the save database.
#pragma once

#include "models/RowModel.h"

class KVEGameZoneBookmarkModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameZoneBookmarkModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneBookmarkColumns.h"
#include "models/RowColumnsDeclare.inc"
};
