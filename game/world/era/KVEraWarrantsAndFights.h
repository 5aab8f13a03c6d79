// The end of a warrant on the captain's head (codes 4104 to 4110: the hunt's
// blocks and timers removed, the warrant's giver softened, or 2520 turns in
// prison while the galaxy moves on) and an episode of fights against a
// faction's ships (codes 4207 to 4223: ship combats, stashed cargo, a new
// contact and the faction's favour).
#pragma once

#include <initializer_list>

class KVEraEvents;
class KVRegionMap;

class KVEraWarrantsAndFights {
public:
    static void install(KVEraEvents& events);

private:
    static void huntCalledOff(KVRegionMap& map, int);
    static void giverSoftened(KVRegionMap& map, int);
    static void giverSoftenedAndPaid(KVRegionMap& map, int);
    static void bountyPaid(KVRegionMap& map, int);
    static void captureEnded(KVRegionMap& map, int);
    static void prison(KVRegionMap& map, int);
    static void fightMissionEnds(KVRegionMap& map, int);
    static void xenoHaul(KVRegionMap& map, int);
    static void smallXenoHaul(KVRegionMap& map, int);
    static void ambushWithCache(KVRegionMap& map, int);
    static void ambush(KVRegionMap& map, int);
    static void newInformant(KVRegionMap& map, int);
    static void factionThanks(KVRegionMap& map, int);

    // The warrant giver's regard raised to at least 5 (flag 4102 names them).
    static void softenWarrantGiver(KVRegionMap& map);
    static void removeBlocks(KVRegionMap& map, std::initializer_list<int> blocks, int questTimer);
    // The faction a flag names; a faction 1 to 9 drawn first either way.
    static int factionOfFlag(KVRegionMap& map, int flag);
    static void twoShipCombats(KVRegionMap& map, int factionId);
};
