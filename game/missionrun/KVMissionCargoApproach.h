// The orders of a step that collects goods or a package at a zone, or hands
// them over there (step actions 100 to 107): meetings at the spice hall or
// the palace when we are welcome, waits in the starport, slipping past the
// checkpoints, bribes, a brawl, or a visit to the zone's best-placed
// contact. Which rows a step offers depends on the zone's spice hall and
// palace, our Rep there and our money.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"

class KVZoneMissionRun;

class KVMissionCargoApproach {
public:
    // Lists the step's rows; false when the action is not a pickup or hand-off.
    static bool build(KVZoneMissionRun& run, int action);
    explicit KVMissionCargoApproach(KVZoneMissionRun& run);

    // ---- The builders, one per step action
    void buildFriendlyPickupApproaches();     // 100
    void buildContrabandPickupApproaches();   // 101
    void buildContestedPickupApproaches();    // 102
    void buildClandestinePickupApproaches();  // 103
    void buildFriendlyHandOffApproaches();    // 104
    void buildHiddenHandOffApproaches();      // 105
    void buildAlliedHandOffApproaches();      // 106
    void buildContrabandHandOffApproaches();  // 107

private:
    // The wait for the local agents of 101 and 103, in the starport or
    // over spice beer.
    void addAgentsWait(const char* spiceTitle, const char* spiceIcon);

    KVMissionApproachTerms terms;  // the screen's words and standing
};
