// The end of a warrant on the captain's head (codes 4104 to 4110: the hunt's
// blocks and timers removed, the warrant's giver softened, or 2520 turns in
// prison while the galaxy moves on) and an episode of fights against a
// faction's ships (codes 4207 to 4223: ship combats, stashed cargo, a new
// contact and the faction's favour).
#pragma once

#include <initializer_list>

class KVStoryEventPort;
class KVStoryEvents;

class KVEraWarrantsAndFights {
public:
    static void install(KVStoryEvents& events);

private:
    static void huntCalledOff(KVStoryEventPort& story, int);
    static void giverSoftened(KVStoryEventPort& story, int);
    static void giverSoftenedAndPaid(KVStoryEventPort& story, int);
    static void bountyPaid(KVStoryEventPort& story, int);
    static void captureEnded(KVStoryEventPort& story, int);
    static void prison(KVStoryEventPort& story, int);
    static void fightMissionEnds(KVStoryEventPort& story, int);
    static void xenoHaul(KVStoryEventPort& story, int);
    static void smallXenoHaul(KVStoryEventPort& story, int);
    static void ambushWithCache(KVStoryEventPort& story, int);
    static void ambush(KVStoryEventPort& story, int);
    static void newInformant(KVStoryEventPort& story, int);
    static void factionThanks(KVStoryEventPort& story, int);

    // The warrant giver's regard raised to at least 5 (flag 4102 names them).
    static void softenWarrantGiver(KVStoryEventPort& story);
    static void removeBlocks(KVStoryEventPort& story, std::initializer_list<int> blocks, int questTimer);
    // The faction a flag names; a faction 1 to 9 drawn first either way.
    static int factionOfFlag(KVStoryEventPort& story, int flag);
    static void twoShipCombats(KVStoryEventPort& story, int factionId);
};
