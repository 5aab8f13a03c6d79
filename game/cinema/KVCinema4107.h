// The bounty hunter himself gloats over his catch and pronounces death on
// the captain for the crimes against the one who placed the warrant.
#pragma once

#include "game/cinema/KVCinemaDefeat.h"

class KVRegionMapBase;

class KVCinema4107 : public KVCinemaDefeat {
public:
    static KVCinema4107* create(int blockId, KVRegionMapBase* regionMap);

    std::string titleText() override;

protected:
    KVCinema4107() = default;
    const char* backdropFile() override;
    void queueDefeatLines() override;
    std::string causeOfDeath() override;
};
