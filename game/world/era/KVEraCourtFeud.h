// The court case between two noble houses and the feud that follows (codes
// 5100 to 5205): a noble of the court appears as story contact 5100, the
// verdict turns into a Duel of Assassins between the captain's faction and
// story contact 5004's, story character 5000 joins the crew when the court
// arc closes, and the arc's missions, blocks and standings settle.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraCourtFeud {
public:
    static void install(KVStoryEvents& events);

private:
    static void courtNoble(KVStoryEventPort& story, int);
    static void verdict(KVStoryEventPort& story, int argument);
    static void courtTimer(KVStoryEventPort& story, int);
    static void courtMissionEnds(KVStoryEventPort& story, int);
    static void courtClosed(KVStoryEventPort& story, int);
    static void patronShamed(KVStoryEventPort& story, int);
    static void patronSlighted(KVStoryEventPort& story, int);
    static void duelEnds(KVStoryEventPort& story, int);
    static void heirMissionEnds(KVStoryEventPort& story, int);

    // Story contact 5001 (read without a test) less rep, its faction less
    // standing, and story contact 5004 (read without a test) more influence.
    static void patronSlightedBy(KVStoryEventPort& story, int repLoss, int standingLoss, int rivalInfluence);
};
