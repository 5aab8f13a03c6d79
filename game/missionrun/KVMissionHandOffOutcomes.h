// The outcomes of the story steps in which the crew hands a protected
// person or a prisoner over, picks one up, or installs one in office: the
// witness Rell Ostin delivered while assassins hunt him, a prisoner picked
// up and delivered while revolutionaries lie in wait, an envoy installed
// as a new contact, and papers handed to a dockmaster. They act only
// through their port (KVStoryOutcomePort): the mission run does them on its
// screen, the story check records what each option starts.
#pragma once

class KVStoryOutcomePort;

class KVMissionHandOffOutcomes {
public:
    // Resolves option 5320 to 5324, 6022, 6027, 8021 or 8023; always
    // answers true (the common outcome follows).
    static bool resolve(KVStoryOutcomePort& run, int optionId);
};
