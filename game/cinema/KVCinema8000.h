// The address on the coalition plaza that announces the cure of the
// plague: the coalition's leader (or the arbiter, before an election) and
// the doctor whose order found the cure. A captain who backed the doctors
// (story flag 8020 at 100 or more) hears the captains thanked and is
// counted once among the cure's supporters.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/world/KVCinemaStories.h"

class KVRegionMapBase;

class KVCinema8000 : public KVCinemaDialogueScene {
public:
    static KVCinema8000* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::cure;

    void buildScript() override;
    std::string titleText() override;

    static const char* const kDoctorName;
    static const char* const kDoctorPicture;

protected:
    KVCinema8000();
    void openingStep() override;
};
