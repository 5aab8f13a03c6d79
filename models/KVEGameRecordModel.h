// An intel record plus the description the intel list fills for display (never
// written back).
#pragma once

#include "models/KVEGameRecordModelBase.h"

class KVEGameRecordModel : public KVEGameRecordModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameRecordModel* create();
    ~KVEGameRecordModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameRecordModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
