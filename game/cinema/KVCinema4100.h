// The death warrant: back from the spice hall, the crew tells the captain that
// a contact has put a price on the captain's head and that a renowned bounty
// hunter has taken the contract.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"

class KVRegionMapBase;

class KVCinema4100 : public KVCinemaLocationTitle {
public:
    static KVCinema4100* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema4100();
};
