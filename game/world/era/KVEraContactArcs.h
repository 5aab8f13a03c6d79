// Two short story arcs of named contacts (codes 100 to 108 with story
// contacts 100 and 101, codes 200 to 205 with story contacts 200 and 201):
// the contacts appear, a companion of theirs joins the crew, their missions
// close, their regard and a faction's standing shift, and the second arc
// checks whether the captain holds its weapon.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraContactArcs {
public:
    static void install(KVEraEvents& events);

private:
    static void firstBroker(KVRegionMap& map, int);
    static void companionJoins(KVRegionMap& map, int);
    static void brokerTriumphs(KVRegionMap& map, int);
    static void firstMissionsEnd(KVRegionMap& map, int);
    static void firstBlockEnds(KVRegionMap& map, int);
    static void firstArcClosed(KVRegionMap& map, int);
    static void clanPatron(KVRegionMap& map, int);
    static void brokerShamed(KVRegionMap& map, int);
    static void syndicateAgent(KVRegionMap& map, int);
    static void davuvoCompanion(KVRegionMap& map, int);
    static void secondArcReady(KVRegionMap& map, int);
    static void secondBlocksEnd(KVRegionMap& map, int);
    static void viruiPatron(KVRegionMap& map, int);
    static void weaponCheck(KVRegionMap& map, int);
};
