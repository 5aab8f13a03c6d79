// A journal entry plus the turn of its quest state, joined in by the quest-log
// readers (-1 until filled).
#pragma once

#include "models/KVEQuestLog2ModelBase.h"

class KVEQuestLog2Model : public KVEQuestLog2ModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEQuestLog2Model* create();
    ~KVEQuestLog2Model() override;

#define KVE_ROW_FIELDS "models/columns/KVEQuestLog2ModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
