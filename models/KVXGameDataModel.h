// The captain's GameData row joined with its GameConfig row: position, money,
// turn and scales plus death chance, defeat mode and the hostility and
// combat scales. The running game holds one (its activity mixin reads turn
// and hostileIndex); the save-list reader shows one per captain and slot.
#pragma once

#include "models/KVEGameDataModel.h"

class KVXGameDataModel : public KVEGameDataModel {
public:
    // Creation: an initialised, autoreleased row.
    static KVXGameDataModel* create();
    ~KVXGameDataModel() override;

    // The GameData columns, then the GameConfig ones (NULL: -1, -1.0).
    bool init() override;
    void fillFromQuery(CppSQLite3Query& row) override;

#define KVE_ROW_FIELDS "models/columns/KVXGameDataModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
