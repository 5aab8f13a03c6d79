// The GameMissionItem row that the mission queries, the mission builder and
// the cargo screens pass around; it adds nothing to its columns.
#pragma once

#include "models/KVEGameMissionItemModelBase.h"

class KVEGameMissionItemModel : public KVEGameMissionItemModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameMissionItemModel* create();
    ~KVEGameMissionItemModel() override;
};
