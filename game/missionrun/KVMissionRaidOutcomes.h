// The outcomes of story steps that end in a fight or open one at once: the
// raid on a laboratory's landing field, the arrival of a patient at a
// medical facility, the night infiltration of the Veyra enclave that may
// end in an ambush, scripted crew and ship battles, and a story event that
// sets off three crew battles at once. They act only through their port
// (KVStoryOutcomePort): the mission run does them on its screen, the story
// check records what each option starts.
#pragma once

class KVStoryOutcomePort;

class KVMissionRaidOutcomes {
public:
    // Resolves a raid option (4202 to 4205, 5122 to 5124, 5131, 5405,
    // 5407 to 5409, 5415, 5416, 6603, 6604, 9033); false when the case has
    // handed the screen to its fights and the common outcome must not run.
    static bool resolve(KVStoryOutcomePort& run, int optionId);
};
