// A contact's underworld episode: the contact the story names (flag 2083)
// takes on the goal of mission 2081, two zones of nearby factions are
// marked, a progress counter climbs stage by stage, and the episode ends
// with shortages at the marked zones or quietly.
#pragma once

namespace engine {
class CCArray;
}  // namespace engine

class KVEraEvents;
class KVEraStoryKit;
class KVEGameContactModel;
class KVRegionMap;

class KVEraUnderworldGoals {
public:
    static void install(KVEraEvents& events);

private:
    static void episodeStarts(KVRegionMap& map, int);
    static void stageReached(KVRegionMap& map, int);
    static void conditionMet(KVRegionMap& map, int);
    static void goalReached(KVRegionMap& map, int);
    static void episodeDropped(KVRegionMap& map, int);

    // The episode's contact (flag 2083's status); null when there is none.
    static KVEGameContactModel* episodeContact(KVEraStoryKit& kit);
    // Marks a zone of a random nearby faction under the flag.
    static void markZone(KVEraStoryKit& kit, engine::CCArray* factions, int flag);
    // A shortage at the marked zone of the flag, when the flag is present.
    static void shortageAt(KVEraStoryKit& kit, int flag);
};
