// The GameMissionSegment row that the mission queries, the mission builder
// and the mission run pass around; it adds nothing to its columns.
#pragma once

#include "models/KVEGameMissionSegmentModelBase.h"

class KVEGameMissionSegmentModel : public KVEGameMissionSegmentModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameMissionSegmentModel* create();
    ~KVEGameMissionSegmentModel() override;
};
