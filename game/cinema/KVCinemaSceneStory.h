// A cinematic's doing of its story rule (KVCinemaStories) in the captain's
// save: the story's port is the region map's (KVMapStoryEvents), the block
// the rule hands on goes to the scene's block player, and a victory's
// rewards are paid by the scene that tells of them. A scene plays its rule
// through play as it is built or left.
#pragma once

#include <functional>

#include "game/world/KVCinemaStories.h"
#include "game/world/KVCinemaStoryPort.h"
#include "game/world/KVMapStoryEvents.h"

class KVCinemaBase;
class KVRegionMap;

class KVCinemaSceneStory : public KVCinemaStoryPort {
public:
    KVCinemaSceneStory(KVCinemaBase& scene, KVRegionMap& map, std::function<void()> warRewards)
        : scene(scene), map(map), events(map), warRewards(std::move(warRewards)) {}

    // Runs the scene's rule over its region map; nothing over a map that is
    // not the game's.
    static void play(KVCinemaBase& scene, KVCinemaStories::Rule rule, std::function<void()> warRewards = {});

    KVStoryEventPort& story() override { return events; }
    void playBlockNext(int blockId) override;
    int bestQuadrantZone(int regionId, int excludedZoneType) override;
    void shiftFactionInfluence(int factionId, int amount) override;
    int bringStoryContact(const KVStoryContactSketch& sketch) override;
    void payWarRewards() override;

private:
    KVCinemaBase& scene;
    KVRegionMap& map;
    KVMapStoryEvents events;
    std::function<void()> warRewards;
};
