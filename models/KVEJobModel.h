// A job row plus the member whose GameJob row a reader joined (-1 when none).
#pragma once

#include <string>

#include "models/KVEJobModelBase.h"

class KVEJobModel : public KVEJobModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEJobModel* create();
    ~KVEJobModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEJobModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Bonus of skill 1-17 (crew numbering: 7 Pilot, 8 Ship Ops, 9 Gunnery); 0
    // for another number.
    virtual int skillBonus(int skill) const;
    // "+1 Pilot, +2 Gunnery": the positive bonuses; the caller passes the
    // player's word for a skill id.
    std::string skillBonusText(const char* (*skillWord)(int skill)) const;
};
