// The outcomes of the bunker arc's steps: the prisoner Ambrose Rusk is
// interrogated, his information leads the crew through the trapped bunker
// of Castellan Dray, where each trap may kill a crew member unless a medic
// steps in, and at the vault he betrays the crew and the bunker's droids
// join the fight.
#pragma once

class KVZoneMissionRun;

class KVMissionBunkerOutcomes {
public:
    // Resolves option 2026, 2030 or 2032 to 2039; always answers true (the
    // common outcome follows).
    static bool resolve(KVZoneMissionRun& run, int optionId);
};
