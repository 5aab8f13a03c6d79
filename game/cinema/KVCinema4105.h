// The execution: the bounty hunter of the death warrant corners the captain
// in the spice hall and carries out the warrant of the contact who placed
// it. The defeat is counted whatever the outcome; with the defeat mode that
// ends careers the captain dies, otherwise the difficulty spares the
// captain.
#pragma once

#include "game/cinema/KVCinemaDefeat.h"

class KVRegionMapBase;

class KVCinema4105 : public KVCinemaDefeat {
public:
    static KVCinema4105* create(int blockId, KVRegionMapBase* regionMap);

    std::string titleText() override;

protected:
    KVCinema4105() = default;
    const char* backdropFile() override;
    void queueDefeatLines() override;
    std::string causeOfDeath() override;
};
