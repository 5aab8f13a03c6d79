// Two short story arcs of named contacts (codes 100 to 108 with story
// contacts 100 and 101, codes 200 to 205 with story contacts 200 and 201):
// the contacts appear, a companion of theirs joins the crew, their missions
// close, their regard and a faction's standing shift, and the second arc
// checks whether the captain holds its weapon.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraContactArcs {
public:
    static void install(KVStoryEvents& events);

private:
    static void firstBroker(KVStoryEventPort& story, int);
    static void companionJoins(KVStoryEventPort& story, int);
    static void brokerTriumphs(KVStoryEventPort& story, int);
    static void firstMissionsEnd(KVStoryEventPort& story, int);
    static void firstBlockEnds(KVStoryEventPort& story, int);
    static void firstArcClosed(KVStoryEventPort& story, int);
    static void clanPatron(KVStoryEventPort& story, int);
    static void brokerShamed(KVStoryEventPort& story, int);
    static void syndicateAgent(KVStoryEventPort& story, int);
    static void davuvoCompanion(KVStoryEventPort& story, int);
    static void secondArcReady(KVStoryEventPort& story, int);
    static void secondBlocksEnd(KVStoryEventPort& story, int);
    static void viruiPatron(KVStoryEventPort& story, int);
    static void weaponCheck(KVStoryEventPort& story, int);
};
