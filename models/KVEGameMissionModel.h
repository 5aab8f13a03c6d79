// A mission with the names of where it starts (the mission view), what the
// offer screen works out for it (route, payment, first step), and how much
// of its promised payment a late completion still earns.
#pragma once

#include "models/KVEGameMissionModelBase.h"

class KVEGameMissionModel : public KVEGameMissionModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameMissionModel* create();
    ~KVEGameMissionModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameMissionModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // The share of the promised payment earned by completing at this turn:
    // 1.0 up to endTurn, then a late share that ordinary missions lose
    // faster than story missions.
    float paymentFactor(int turn) const;
};
