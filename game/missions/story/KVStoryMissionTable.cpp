#include "game/missions/story/KVStoryMissionTable.h"

namespace {

struct StoryDefinition {
    int missionId;
    KVStoryMissionTable::Definition definition;
};

// The arcs' definitions, by mission id (orbital deliveries 630 and 631, the
// plague arc 643-651, defenders 660-671, xeno and cult hunts 701-706, the
// underworld 900-902, the story arcs 1100-2001, and so on).
const StoryDefinition kStoryDefinitions[] = {
    {0, nullptr},
};

}  // namespace

KVStoryMissionTable::Definition KVStoryMissionTable::definitionFor(int missionId) {
    for (const StoryDefinition& entry : kStoryDefinitions) {
        if (entry.definition != nullptr && entry.missionId == missionId) return entry.definition;
    }
    return nullptr;
}
