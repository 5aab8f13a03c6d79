// The captain's main save row: where the ship is, money, the captain, the turn
// and the difficulty scales. Read, inserted and updated by the save database;
// the running game holds it.
#pragma once

#include "models/RowModel.h"

class KVEGameDataModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameDataModel* create();

    // A reward or a charge: money + amount, summed wide and held within 0
    // and the largest int, so that no payout can wrap the purse. Every
    // reward of the story and of the orbital cards goes through it.
    void addMoney(int amount);

#define KVE_ROW_CLASS KVEGameDataModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameDataColumns.h"
#include "models/RowColumnsDeclare.inc"
};
