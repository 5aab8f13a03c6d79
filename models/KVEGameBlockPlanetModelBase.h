// A story block scheduled at a planet (-1: any planet) from a turn on (-1: any
// turn). Read and written by the save database for the block engine.
#pragma once

#include "models/RowModel.h"

class KVEGameBlockPlanetModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEGameBlockPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEGameBlockPlanetColumns.h"
#include "models/RowColumnsDeclare.inc"
};
