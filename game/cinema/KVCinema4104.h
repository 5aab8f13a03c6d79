// The assassin's warrant: back aboard after the spice hall, an officer tells
// the captain that an assassin has accepted a death warrant on the captain's
// head, and who placed it.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"

class KVRegionMapBase;

class KVCinema4104 : public KVCinemaLocationTitle {
public:
    static KVCinema4104* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema4104();
};
