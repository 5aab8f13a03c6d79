// An ancient bounty hunter proved unbeatable in the void, and the crew
// regrets not taking his offer of surrender.
#pragma once

#include "game/cinema/KVCinemaDefeat.h"

class KVRegionMapBase;

class KVCinema4109 : public KVCinemaDefeat {
public:
    static KVCinema4109* create(int blockId, KVRegionMapBase* regionMap);

    std::string titleText() override;

protected:
    KVCinema4109() = default;
    const char* backdropFile() override;
    void queueDefeatLines() override;
    std::string causeOfDeath() override;
};
