// The return of the Vozezeri, a pirate fleet that terrorizes one quadrant
// while the galaxy's era is 10: the fleet's return with its rumor, flags,
// news and the blocks of one of five variants; its departure; and the
// deadlines of the episode's next stage, tied to the turn the variant's
// zone block comes due.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraVozezeri {
public:
    static void install(KVStoryEvents& events);

private:
    static void fleetReturns(KVStoryEventPort& story, int variant);
    static void fleetLeaves(KVStoryEventPort& story, int variant);
    static void nextStageDeadline(KVStoryEventPort& story, int);
    static void leaderStageDeadline(KVStoryEventPort& story, int);
};
