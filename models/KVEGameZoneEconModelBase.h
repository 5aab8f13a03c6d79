// A zone market's price modifier for every resource, built the first time the
// market opens and purged when it grows old. Read and written whole by the
// save database's zone-economy queries; the price code reaches single goods
// through the rules kit's commodity accessors.
#pragma once

#include "models/RowModel.h"

class KVEGameZoneEconModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameZoneEconModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameZoneEconColumns.h"
#include "models/RowColumnsDeclare.inc"
};
