// The part of a ship's-log entry that every event has: its serial in the
// event list, the turn, the headline and the kind of event. Entries live in
// memory only; KVEShipsLogModel adds the rest.
#pragma once

#include "models/RowModel.h"

class KVEShipsLogModelBase : public engine::CCObject {
public:
    // Creation: every field back to 0 or empty; answers true.
    virtual bool init();
    ~KVEShipsLogModelBase() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipsLogModelBaseFields.h"
#include "models/RowFieldsDeclare.inc"
};
