// The capture warrant: in the ship's hallway the crew report a bad tip from
// the dockmaster, who knew the ship by its tags: an ancient bounty hunter
// has taken up a warrant to bring the captain in alive, issued by a
// contact. Prison or a fight wait at the end of his hunt.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"

class KVRegionMapBase;

class KVCinema4103 : public KVCinemaDialogueScene {
public:
    static KVCinema4103* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema4103();

private:
    // The name of the captain's ship; empty without one.
    std::string shipName();
};
