// The story flags the world's own code reads outside the story's port: the
// galaxy's era (KVStoryFlags::currentEra, read by the region map, the
// conflicts and the story's doings), which of the Coalition's two
// contenders leads (a new conflict of its faction starts with points for
// it) and the two contenders' tallies a resolved conflict moves. The world
// reads them by these names; the story check reads the table, and each flag
// of it must be set by something a new game reaches. What the world's
// handlers and rules ask through the port is recorded, not listed here.
#pragma once

#include "game/world/KVStoryFlags.h"
#include "models/KVStoryIds.h"

namespace KVWorldStoryFlags {

constexpr int kCurrentEra = kCurrentEraFlag;
constexpr int kVeVuviriLeads = 10011;
constexpr int kVidiveLeads = 10012;
constexpr int kVeVuviriTally = KVStoryIds::kVeVuviriTallyFlag;
constexpr int kVidiveTally = KVStoryIds::kVidiveTallyFlag;

// A flag the world reads and what for.
struct Read {
    int flag;
    const char* what;
};

constexpr Read kReads[] = {
    {kCurrentEra, "the galaxy's era"},
    {kVeVuviriLeads, "a new conflict's points for the Ve Vuviri"},
    {kVidiveLeads, "a new conflict's points for House Vidive"},
    {kVeVuviriTally, "a conflict's result in the Coalition's contest"},
    {kVidiveTally, "a conflict's result in the Coalition's contest"},
};

}  // namespace KVWorldStoryFlags
