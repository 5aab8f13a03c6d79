// The outcomes of diplomatic and medical steps: escorting a dignitary or a
// doctor (the mission's item) through talks or clinic visits, and
// negotiating with the zone's faction by persuasion, command or force. A
// failed negotiation fails the mission; failed talks or clinic visits only
// take longer and cost Rep. The mission run hands the chosen option here.
#pragma once

class KVZoneMissionRun;

class KVMissionDiplomaticOutcomes {
public:
    // Resolves option 300 to 306, 308 or 309; always answers true (the
    // common outcome follows).
    static bool resolve(KVZoneMissionRun& run, int optionId);
};
