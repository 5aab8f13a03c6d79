// The story director (era event 1): every 520 to 2840 turns it decides which
// large story event the galaxy gets next. A run plants block 3185 when its
// flags call for it, may roll a new era while the galaxy is between eras,
// otherwise rolls one vignette, and schedules its own next run as game block
// 15, whose post code brings it back. It plays nothing itself: it only makes
// story blocks due and raises the flags that keep an episode from coming
// twice. It acts on the story through its port.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class KVStoryEventPort;
class KVStoryEvents;

// What a run's stages decide for the stages after it: whether the era
// stage picked an event, and whether the next run comes in half the time.
struct KVDirectorRun {
    bool picked = false;
    bool halfInterval = false;
};

class KVStoryDirector {
public:
    // Installs the run as code 1, with its stages, which the story check
    // records one by one.
    static void install(KVStoryEvents& events);
    static void run(KVStoryEventPort& story, int);

    // The turns to the next run from a turn (halved with the flag).
    static int nextRunDelay(int turn, bool halved);

private:
    using Stage = void (*)(KVStoryEventPort& story, KVDirectorRun& state);
    // A run's stages in order; the vignettes only where the era stage
    // picked nothing.
    static const Stage kStages[];
    // A stage run alone, as the first of a run, and each stage so.
    template <std::size_t stage>
    static void alone(KVStoryEventPort& story, int);
    template <std::size_t... stage>
    static std::vector<void (*)(KVStoryEventPort&, int)> eachAlone(std::index_sequence<stage...>);

    static void plantPendingBlock(KVStoryEventPort& story, KVDirectorRun& state);
    static void runEraStage(KVStoryEventPort& story, KVDirectorRun& state);
    // True when the pick is an event.
    static bool applyEraPick(KVStoryEventPort& story, int pick);
    static void startEraNine(KVStoryEventPort& story);
    static void startStageChain(KVStoryEventPort& story);
    static void followUpCoalitionEra(KVStoryEventPort& story, KVDirectorRun& state);
    static void runVignetteStage(KVStoryEventPort& story, KVDirectorRun& state);
    static void applyVignette(KVStoryEventPort& story, int pick, bool& halfInterval);
    static void scheduleNextRun(KVStoryEventPort& story, KVDirectorRun& state);
};
