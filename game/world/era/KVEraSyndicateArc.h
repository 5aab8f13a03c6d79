// The Rezaz Syndicate's story against the Steel Song, with Davuvo drawn in
// (codes 303 to 320): three story contacts appear (302, 301 and 300), their
// blocks and missions are placed, a Davuvo spy war starts, a prisoner is
// freed as a mission item, a companion joins the crew and the factions'
// standings shift.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraSyndicateArc {
public:
    static void install(KVStoryEvents& events);

private:
    static void steelSongEnvoy(KVStoryEventPort& story, int);
    static void handlerBlock(KVStoryEventPort& story, int);
    static void envoyDisgraced(KVStoryEventPort& story, int);
    static void syndicateMissions(KVStoryEventPort& story, int);
    static void ambushLifted(KVStoryEventPort& story, int);
    static void davuvoAllies(KVStoryEventPort& story, int);
    static void spyWar(KVStoryEventPort& story, int);
    static void steelSongBetrayed(KVStoryEventPort& story, int);
    static void trooperFreed(KVStoryEventPort& story, int);
    static void trooperJoins(KVStoryEventPort& story, int);
    static void rezazAngered(KVStoryEventPort& story, int);
    static void prisonerItem(KVStoryEventPort& story, int);
    static void syndicateHandler(KVStoryEventPort& story, int);
};
