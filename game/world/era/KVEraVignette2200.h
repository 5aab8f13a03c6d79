// Vignette 2200, offered once the galaxy has reached its third century: a
// local fixer (story contact 2202) with a deadline, a chain of crew fights,
// two money rewards sized by the story, a run of favours with the fixer,
// and two new acquaintances of contact type 38.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraVignette2200 {
public:
    static void install(KVStoryEvents& events);

private:
    static void fixerAppears(KVStoryEventPort& story, int);
    static void fixerBlockRemoved(KVStoryEventPort& story, int);
    static void fixerMissionsDropped(KVStoryEventPort& story, int);
    // The crew fight of a code, its BlockCrewCombat row: codes 2219 to 2224
    // are rows 19 to 24, codes 2233 to 2235 rows 25 to 27, and code 2236 is
    // row 28 (each registered with its row).
    template <int Code, int Row>
    static void crewFight(KVStoryEventPort& story, int) {
        startCrewFight(story, Row, Code == 2220);
    }
    // A fight that is set up counts once in the crew fights' counter (the
    // request counts it); the chain's first fight counts in a second one.
    static void startCrewFight(KVStoryEventPort& story, int row, bool countSecond);
    static void firstReward(KVStoryEventPort& story, int);
    static void secondReward(KVStoryEventPort& story, int);
    static void favour(KVStoryEventPort& story, int);
    static void twoAcquaintances(KVStoryEventPort& story, int);
    static void noChange(KVStoryEventPort& story, int);

    // The reward of the first flag present (small, else large), then a favour.
    static void rewardThenFavour(KVStoryEventPort& story, int smallFlag, int largeFlag);
};
