// The vault break-in: in a bunker the crew and a hired safecracker open an
// old vault. With the safecracker loyal (story flag 2109) the vault opens on
// a countdown and its turrets wake; otherwise he rushes ahead and turns on
// the crew, still shackled or (flag 2121) having tricked them into freeing
// him, in which case he escapes and the story remembers it (flag 10014).
// Battle is joined in every variant. The first line waits for the player.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/world/KVCinemaStories.h"

class KVRegionMapBase;

class KVCinema2022 : public KVCinemaDialogueScene {
public:
    static KVCinema2022* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::vaultBreakIn;

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema2022();
    void openingStep() override;
    bool firstLineWaits() override { return true; }

private:
    void queueSafecrackerLine(const char* text);
    void queueLoyalLines();
    void queueBetrayalLines(bool freed);
};
