// The Rezaz Syndicate's story against the Steel Song, with Davuvo drawn in
// (codes 303 to 320): three story contacts appear (302, 301 and 300), their
// blocks and missions are placed, a Davuvo spy war starts, a prisoner is
// freed as a mission item, a companion joins the crew and the factions'
// standings shift.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraSyndicateArc {
public:
    static void install(KVEraEvents& events);

private:
    static void steelSongEnvoy(KVRegionMap& map, int);
    static void handlerBlock(KVRegionMap& map, int);
    static void envoyDisgraced(KVRegionMap& map, int);
    static void syndicateMissions(KVRegionMap& map, int);
    static void ambushLifted(KVRegionMap& map, int);
    static void davuvoAllies(KVRegionMap& map, int);
    static void spyWar(KVRegionMap& map, int);
    static void steelSongBetrayed(KVRegionMap& map, int);
    static void trooperFreed(KVRegionMap& map, int);
    static void trooperJoins(KVRegionMap& map, int);
    static void rezazAngered(KVRegionMap& map, int);
    static void prisonerItem(KVRegionMap& map, int);
    static void syndicateHandler(KVRegionMap& map, int);
};
