// The arbiter's address on the coalition plaza at the founding of the
// coalition: a new era of peace, the riots the broadcasts left out, and the
// senates' ratification. A captain who stood with the arbiter (story flag
// 6025) is counted among the coalition's supporters once.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/world/KVCinemaStories.h"

class KVRegionMapBase;

class KVCinema6000 : public KVCinemaDialogueScene {
public:
    static KVCinema6000* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::founding;

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema6000();
    void openingStep() override;
};
