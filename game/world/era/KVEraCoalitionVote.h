// The votes that found the United Coalition (codes 6000 to 6028): the
// quadrant Senates named for the vote, each vote passed or failed, the
// Coalition's standing counted up, the Coalition's story zone made due
// after the third vote, and the Coalition's arbiter (story contact 6000),
// who appears, changes sides and leaves.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraCoalitionVote {
public:
    static void install(KVStoryEvents& events);

    // Story contact 6000, unless the arbiter exists already; the era
    // transition and the story director ask for it too.
    static void createArbiter(KVStoryEventPort& story, int);

private:
    static void senateNamed(KVStoryEventPort& story, int senate);
    static void votePassed(KVStoryEventPort& story, int senate);
    static void voteFailed(KVStoryEventPort& story, int senate);
    static void thirdVoteHeld(KVStoryEventPort& story, int);
    static void questTimerAtVote(KVStoryEventPort& story, int timer);
    static void arbiterStandsDown(KVStoryEventPort& story, int);
    static void arbiterLeaves(KVStoryEventPort& story, int);

    // Records the vote of the senate as passed or failed; false when the
    // senate is neither of the two named.
    static bool recordVote(KVStoryEventPort& story, int senate, bool passed);
    // A vote recorded, the Coalition's standing raised when it passed, and
    // the votes counted.
    static void holdVote(KVStoryEventPort& story, int senate, bool passed);
    // Counts the flag up by one (from 1 when absent); its new value.
    static int countUp(KVStoryEventPort& story, int flag);
};
