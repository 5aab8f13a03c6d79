// Vignette 2200, offered once the galaxy has reached its third century: a
// local fixer (story contact 2202) with a deadline, a chain of crew fights,
// two money rewards sized by the story, a run of favours with the fixer,
// and two new acquaintances of contact type 38.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraVignette2200 {
public:
    static void install(KVEraEvents& events);

private:
    static void fixerAppears(KVRegionMap& map, int);
    static void fixerBlockRemoved(KVRegionMap& map, int);
    static void fixerMissionsDropped(KVRegionMap& map, int);
    // The crew fight of a code, its BlockCrewCombat row: codes 2219 to 2224
    // are rows 19 to 24, codes 2233 to 2235 rows 25 to 27, and code 2236 is
    // row 28 (each registered with its row).
    template <int Code, int Row>
    static void crewFight(KVRegionMap& map, int) {
        startCrewFight(map, Row, Code == 2220);
    }
    // A fight that is set up counts once in the crew fights' counter (the
    // request counts it); the chain's first fight counts in a second one.
    static void startCrewFight(KVRegionMap& map, int row, bool countSecond);
    static void firstReward(KVRegionMap& map, int);
    static void secondReward(KVRegionMap& map, int);
    static void favour(KVRegionMap& map, int);
    static void twoAcquaintances(KVRegionMap& map, int);
    static void noChange(KVRegionMap& map, int);

    // The reward of the first flag present (small, else large), then a favour.
    static void rewardThenFavour(KVRegionMap& map, int smallFlag, int largeFlag);
};
