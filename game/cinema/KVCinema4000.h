// The uprising at the starport where the captain has landed: the staged
// rebel raid.
#pragma once

#include "game/cinema/KVCinemaStarportRaid.h"

class KVCinema4000 : public KVCinemaStarportRaid {
public:
    static KVCinema4000* create(int blockId, KVRegionMapBase* regionMap);

protected:
    KVCinema4000() = default;
};
