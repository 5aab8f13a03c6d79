// The story flags the region map reads as it plays a turn: whether the
// Coalition stands (its travel events), and the map's help seen (the
// officers offer their help on the first turn until it is). The map reads
// them by these names; the story check reads the table, and each flag of it
// must be set by something a new game reaches.
#pragma once

#include "models/KVStoryIds.h"

namespace KVMapStoryFlags {

constexpr int kCoalitionStands = KVStoryIds::kCoalitionStandsFlag;
constexpr int kMapHelpSeen = 3001;

// A flag the map reads and what for.
struct Read {
    int flag;
    const char* what;
};

constexpr Read kReads[] = {
    {kCoalitionStands, "the map's travel events"},
    {kMapHelpSeen, "the map's first-turn help"},
};

}  // namespace KVMapStoryFlags
