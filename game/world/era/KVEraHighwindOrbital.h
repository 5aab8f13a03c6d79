// The arc of the Highwind Orbital (codes 5001 to 5021): story contact 5001
// gives the captain the arc's missions and is pointed at its goals, the
// arc's blocks and quest timers pace it, and the bombing of the orbital
// research station of story contact 5004's faction is announced while the
// ship sets off for the scene.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraHighwindOrbital {
public:
    static void install(KVStoryEvents& events);

private:
    static void firstOffer(KVStoryEventPort& story, int);
    static void patronTakesOver(KVStoryEventPort& story, int);
    static void offerWithdrawn(KVStoryEventPort& story, int);
    static void stationBlocks(KVStoryEventPort& story, int);
    static void patronRewards(KVStoryEventPort& story, int amount);
    static void patronDisappointed(KVStoryEventPort& story, int);
    static void stationTimer(KVStoryEventPort& story, int);
    static void patronAngered(KVStoryEventPort& story, int);
    static void patronAimsEscort(KVStoryEventPort& story, int);
    static void patronAimsInquiry(KVStoryEventPort& story, int);
    static void patronAimsReckoning(KVStoryEventPort& story, int);
    static void witnessFlags(KVStoryEventPort& story, int);
    static void bombing(KVStoryEventPort& story, int);
    static void courtClosed(KVStoryEventPort& story, int);
    static void offerLapsed(KVStoryEventPort& story, int);
    static void factionContactKnown(KVStoryEventPort& story, int);
    static void courtMissionsEnd(KVStoryEventPort& story, int);

    // Story contact 5001 (read without a test) less rep, pointed at goal 5010.
    static void patronLosesFaith(KVStoryEventPort& story, int repLoss);
    // Story contact 5001 (read without a test) pointed at the story mission.
    static void aimPatron(KVStoryEventPort& story, int missionId);
    static void closeOffer(KVStoryEventPort& story);
};
