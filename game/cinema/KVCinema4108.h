// The bargain: the captain surrenders to the bounty hunter, who keeps her
// word and spares the crew; five years in prison follow, and the crew come
// out of it needing a spice hall. The scene only tells: the prison time and
// the crew's experience are the block's to apply.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"

class KVRegionMapBase;

class KVCinema4108 : public KVCinemaDialogueScene {
public:
    static KVCinema4108* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

    // The hunter of the warrant, who speaks from her own picture.
    static const char* const kHunterName;
    static const char* const kHunterPicture;

protected:
    KVCinema4108();
};
