// A directed relation between two contacts of the save: who supports or
// opposes whom, and whether the captain knows of it.
#pragma once

#include "models/RowModel.h"

class KVEGameContactLinkModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameContactLinkModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameContactLinkColumns.h"
#include "models/RowColumnsDeclare.inc"
};
