// The hunter's hail: back aboard at the starport, the crew bring the
// dockmaster's news that a bounty hunter who cannot be bribed has accepted
// the death warrant on the captain, and that paying off the contact who
// placed it would end the hunt.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"

class KVRegionMapBase;

class KVCinema4102 : public KVCinemaDialogueScene {
public:
    static KVCinema4102* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema4102();
};
