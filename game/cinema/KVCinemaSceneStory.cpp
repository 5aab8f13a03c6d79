/*
 * Lets a story rule act on the save through the region map of a scene. play builds the port on the
 * stack, runs the rule against it and drops it on return, so a rule must not keep a reference to
 * it.
 */
#include "game/cinema/KVCinemaSceneStory.h"

#include <utility>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "game/world/KVStoryEffects.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"

void KVCinemaSceneStory::play(KVCinemaBase& scene, KVCinemaStories::Rule rule, std::function<void()> warRewards) {
    // The cast gives null for a missing map as well as for one of another type; in both cases the
    // rule does not run.
    auto* map = dynamic_cast<KVRegionMap*>(scene.getRegionMap());
    if (rule == nullptr || map == nullptr) return;
    KVCinemaSceneStory story(scene, *map, std::move(warRewards));
    rule(story);
}

void KVCinemaSceneStory::playBlockNext(int blockId) {
    if (scene.getBlockDelegate() != nullptr) scene.getBlockDelegate()->blockSelected(blockId);
}

int KVCinemaSceneStory::bestQuadrantZone(int regionId, int excludedZoneType) {
    KWGGameDb* save = map.getGameDb();
    const int factionId = save->readMapQuadrantByRegion(regionId)->getFactionId();
    return save->readMapZoneBestByNotTypeRandomInRegion(excludedZoneType, regionId, factionId)->getId();
}

void KVCinemaSceneStory::shiftFactionInfluence(int factionId, int amount) {
    map.getGameDb()->updateGameContactInfluenceByFaction(factionId, amount);
}

int KVCinemaSceneStory::bringStoryContact(const KVStoryContactSketch& sketch) {
    return KVStoryEffects(map).createStoryContact(sketch);
}

void KVCinemaSceneStory::payWarRewards() {
    // Calling an empty std::function throws, so a scene that passes no rewards needs this test.
    if (warRewards) warRewards();
}
