// The story director (era event 1): every 520 to 2840 turns it decides which
// large story event the galaxy gets next. A run plants block 3185 when its
// flags call for it, may roll a new era while the galaxy is between eras,
// otherwise rolls one vignette, and schedules its own next run as game block
// 15, whose post code brings it back. It plays nothing itself: it only makes
// story blocks due and raises the flags that keep an episode from coming
// twice.
#pragma once

class KVEWeightedRoller;
class KVRegionMap;

class KVStoryDirector {
public:
    explicit KVStoryDirector(KVRegionMap& map) : map(map) {}

    void run();

    // The turns to the next run from a turn (halved with the flag).
    static int nextRunDelay(int turn, bool halved);

private:
    void plantPendingBlock();
    // The data rows of an event type that may run now, each with the weight.
    void addDataRows(KVEWeightedRoller* roller, const char* eventType, int weight);
    // The era stage; true when it picked an event.
    bool runEraStage(bool& halfInterval);
    bool applyEraPick(int pick);
    void startEraNine();
    void startStageChain();
    // The quadrant where the roviru brood awakens; null when none can be had.
    bool chooseBroodQuadrant(int& factionId, int& regionId);
    void followUpCoalitionEra();
    void runVignetteStage(bool& halfInterval);
    void fillVignettes(KVEWeightedRoller* roller);
    void applyVignette(int pick, bool& halfInterval);

    KVRegionMap& map;
};
