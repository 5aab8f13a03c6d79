// What an orbital card's result does to the story, done on the operations
// screen over the captain's save: the story flags and the draws as the
// region map's story does them, the orbited world's factions and zones as
// the screen holds them, the block handed to the screen to play once the
// result is shown, and the fixed mission built for the contact the card
// drew.
#pragma once

#include <vector>

#include "game/orbitops/KVOrbitalStoryPort.h"
#include "game/world/KVMapStoryCallbacks.h"

class KVEGameContactModel;
class KVWorldOrbitOps;

class KVOrbitalCardStory : public KVMapStoryCallbacks, public KVOrbitalStoryPort {
public:
    // The card's contact, if it drew one (not retained; null = none).
    explicit KVOrbitalCardStory(KVWorldOrbitOps& screen, KVEGameContactModel* contact = nullptr);

    int quadrantFaction() override;
    int orbitFaction() override;
    std::vector<int> otherWorldFactions(int factionId) override;
    int orbitedWorldZone() override;
    void playBlockOverCard(int blockId) override;
    bool forceContactMission(int missionType) override;

private:
    KVWorldOrbitOps& screen;
    KVEGameContactModel* contact;
};
