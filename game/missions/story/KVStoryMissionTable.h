// The fixed story and special missions: one definition per mission id,
// looked up by the factory's story builder. The arcs add their definitions
// here as they are written; an id with none builds nothing (and such a
// mission, having no step, is not offered).
#pragma once

#include <vector>

class KVMissionFactory;

class KVStoryMissionTable {
public:
    using Definition = void (*)(KVMissionFactory& factory);
    // The definition of the id; null when it has none.
    static Definition definitionFor(int missionId);
    // Every id with a definition, in the table's order (the story check
    // builds each).
    static std::vector<int> missionIds();
};
