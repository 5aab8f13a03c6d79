// The approach builders of the step kinds: the mission run hands a step
// whose action has a builder of its own (deliveries, pickups and hand-offs,
// passengers, prisoners, negotiations) here, and the builder of that kind
// lists its rows.
#pragma once

class KVZoneMissionRun;

class KVMissionApproachBuilders {
public:
    // Lists the rows of the action's builder; false when no builder owns it.
    static bool build(KVZoneMissionRun& run, int action);
};
