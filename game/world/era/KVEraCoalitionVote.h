// The votes that found the United Coalition (codes 6000 to 6028): the
// quadrant Senates named for the vote, each vote passed or failed, the
// Coalition's standing counted up, the Coalition's story zone made due
// after the third vote, and the Coalition's arbiter (story contact 6000),
// who appears, changes sides and leaves.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraCoalitionVote {
public:
    static void install(KVEraEvents& events);

    // Story contact 6000, unless the arbiter exists already; the era
    // transition and the story director ask for it too.
    static void createArbiter(KVRegionMap& map, int);

private:
    static void senateNamed(KVRegionMap& map, int senate);
    static void votePassed(KVRegionMap& map, int senate);
    static void voteFailed(KVRegionMap& map, int senate);
    static void thirdVoteHeld(KVRegionMap& map, int);
    static void questTimerAtVote(KVRegionMap& map, int timer);
    static void arbiterStandsDown(KVRegionMap& map, int);
    static void arbiterLeaves(KVRegionMap& map, int);

    // Records the vote of the senate as passed or failed; false when the
    // senate is neither of the two named.
    static bool recordVote(KVRegionMap& map, int senate, bool passed);
    // A vote recorded, the Coalition's standing raised when it passed, and
    // the votes counted.
    static void holdVote(KVRegionMap& map, int senate, bool passed);
    // Counts the flag up by one (from 1 when absent); its new value.
    static int countUp(KVRegionMap& map, int flag);
};
