// The outcomes of steps in which the crew tracks a person or gathers intel
// at the zone: sneaking or hacking past security, and asking around the
// spice hall, the starport's records or the criminal underworld. A pass
// reveals what the step holds; a failure fails the mission and, in some
// cases, ends in a crew fight against the step's enemy.
#pragma once

class KVZoneMissionRun;

class KVMissionTrailOutcomes {
public:
    // Resolves option 706, 707 or 720 to 725; always answers true (the
    // common outcome follows).
    static bool resolve(KVZoneMissionRun& run, int optionId);
};
