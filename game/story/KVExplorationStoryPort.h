// What an exploration's card that reaches the story (KVStoryActs'
// exploreXenoRuins) reads and does: a story flag, the story mission it adds
// in the explored zone and the block that plays after the card. The
// exploration screen does it in the captain's save (KVZoneExploreStory);
// the story check answers every way and records what each way starts.
#pragma once

class KVExplorationStoryPort {
public:
    virtual ~KVExplorationStoryPort() = default;

    virtual bool flagSet(int flag) = 0;
    // The story mission of the type made in the explored zone and accepted.
    virtual void addAcceptedMission(int missionType) = 0;
    // The block plays once the card's results are read.
    virtual void playFollowUpBlock(int blockId) = 0;
};
