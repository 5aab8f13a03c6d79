// The prince's court, opened by a "CinemaEvent" block with event id 2: the
// prince and, as the story brings them to court, his sister, his uncle and
// the envoy, each offering the story block of that member.
#pragma once

#include "game/story/KVCinemaCourtBase.h"

class KVCinemaCourt2 : public KVCinemaCourtBase {
public:
    // Creation: null when the screen cannot be made.
    static KVCinemaCourt2* create(int blockId, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine);
    void buildMembers() override;
};
