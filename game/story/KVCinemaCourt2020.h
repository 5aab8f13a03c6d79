// The regent's court, the same court later in the story, opened by a
// "CinemaEvent" block with event id 2020: the regent and, as the story brings
// them back, the members of the old prince's court.
#pragma once

#include "game/story/KVCinemaCourtBase.h"

class KVCinemaCourt2020 : public KVCinemaCourtBase {
public:
    // Creation: null when the screen cannot be made.
    static KVCinemaCourt2020* create(int blockId, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine);
    void buildMembers() override;
};
