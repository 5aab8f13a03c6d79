// The exploration's story port over the exploration screen: the story flag
// read in the captain's save, the story mission made by the mission
// factory in the explored zone and accepted at once, and the block the
// screen plays after the card. Made for one card by the exploration's
// results.
#pragma once

#include "game/story/KVExplorationStoryPort.h"

class KVZoneExplore;

class KVZoneExploreStory : public KVExplorationStoryPort {
public:
    explicit KVZoneExploreStory(KVZoneExplore& screen) : screen(screen) {}

    bool flagSet(int flag) override;
    void addAcceptedMission(int missionType) override;
    void playFollowUpBlock(int blockId) override;

private:
    KVZoneExplore& screen;
};
