// The outcomes of the story steps that turn on one test and on standing:
// denouncing the merchant Oskar Bellamont at a palace, escorting an
// arbiter through a royal court, picking up a vanished spacer's trail or
// catching a fugitive at a spice hall and starport (which also drops one
// alternative step of the next segment), and a secret meeting with an
// heiress. They act only through their port (KVStoryOutcomePort): the
// mission run does them on its screen, the story check records what each
// option starts.
#pragma once

class KVStoryOutcomePort;

class KVMissionCourtOutcomes {
public:
    // Resolves option 4054, 5003, 5004, 5006 or 5103 to 5108; always
    // answers true (the common outcome follows).
    static bool resolve(KVStoryOutcomePort& run, int optionId);
};
