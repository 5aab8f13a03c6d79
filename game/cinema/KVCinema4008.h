// The assault on the starport: the staged rebel raid, told as the uprising
// is (it narrows on a compact screen too, where its large-screen places
// would run the figures and bubbles off a phone's screen).
#pragma once

#include "game/cinema/KVCinemaStarportRaid.h"

class KVCinema4008 : public KVCinemaStarportRaid {
public:
    static KVCinema4008* create(int blockId, KVRegionMapBase* regionMap);

protected:
    KVCinema4008() = default;
};
