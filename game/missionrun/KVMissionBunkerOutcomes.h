// The outcomes of the bunker arc's steps: the prisoner Ambrose Rusk is
// interrogated, his information leads the crew through the trapped bunker
// of Castellan Dray, where each trap may kill a crew member unless a medic
// steps in, and at the vault he betrays the crew and the bunker's droids
// join the fight. They act only through their port (KVStoryOutcomePort):
// the mission run does them on its screen, the story check records what
// each option starts.
#pragma once

class KVStoryOutcomePort;

class KVMissionBunkerOutcomes {
public:
    // Resolves option 2026, 2030 or 2032 to 2039; always answers true (the
    // common outcome follows).
    static bool resolve(KVStoryOutcomePort& run, int optionId);
};
