// The hunter's gangs have caught the ship and worn the crew down until it
// could no longer protect the captain.
#pragma once

#include "game/cinema/KVCinemaDefeat.h"

class KVRegionMapBase;

class KVCinema4106 : public KVCinemaDefeat {
public:
    static KVCinema4106* create(int blockId, KVRegionMapBase* regionMap);

    std::string titleText() override;

protected:
    KVCinema4106() = default;
    const char* backdropFile() override;
    void queueDefeatLines() override;
    std::string causeOfDeath() override;
};
