// The outcomes of the fixed story missions' steps: bargaining with a
// prince over a merchant's life, storming a pirate compound, the scripted
// crew battles, slipping into a pit-fighting arena during a spice festival,
// and pressing a corruption case before officials. They act only through
// their port: the mission run does them on its screen, the story check
// records what each option starts.
#pragma once

class KVStoryOutcomePort;

class KVMissionStoryOutcomes {
public:
    // Resolves a story option (1101 to 1103, 1203, 1302, 2002, 2215 to
    // 2218, 3105, 3213, 3214, 4053); false when the case has handed the
    // screen to its fights and the common outcome must not run.
    static bool resolve(KVStoryOutcomePort& run, int optionId);
};
