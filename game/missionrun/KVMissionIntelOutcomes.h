// The outcomes of intel deliveries: ordinary intel (about one faction or
// any), scientific intel about the xeno factions, and intel about one
// conflict. No test is rolled: the player's newest usable records are
// taken until the promised units are met, the segment's counter keeps what
// was delivered, and the step completes only when the promise is kept.
#pragma once

class KVZoneMissionRun;

class KVMissionIntelOutcomes {
public:
    // Resolves option 703, 704 or 705; always answers true (the common
    // outcome follows).
    static bool resolve(KVZoneMissionRun& run, int optionId);
};
