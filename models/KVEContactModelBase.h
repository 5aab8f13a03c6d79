// A contact type of the game data: names, face and what the type offers
// (missions, rank, permits, market, recruits, services, rumors, pardons,
// discounts). Read by the game-data and save databases.
#pragma once

#include "models/RowModel.h"

class KVEContactModelBase : public engine::CCObject {
#define KVE_ROW_CLASS KVEContactModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEContactColumns.h"
#include "models/RowColumnsDeclare.inc"
};
