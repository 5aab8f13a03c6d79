// The passage of the galaxy from one era to the next (era event 99): it
// closes the era that is running, opens the new one (its galaxy news, flags,
// story blocks, rumors and contact changes, and the flag that records the
// era has happened) and records the new era as flag 23, which the rumor
// tables, the conflicts and the story read. A played era block starts it
// through its post code. It acts on the story through its port.
#pragma once

#include <string>

class KVStoryEventPort;
class KVStoryEvents;

class KVEraTransition {
public:
    static void install(KVStoryEvents& events);
    static void run(KVStoryEventPort& story, int era);
    // Story contact 6000 made, if need be, and set to serve the Coalition.
    static void enlistCoalitionArbiter(KVStoryEventPort& story);

private:
    // The three stages of a run: the era that is running closed, the new
    // one opened and recorded as the current era.
    static void closeEra(KVStoryEventPort& story, int);
    static void openEra(KVStoryEventPort& story, int era);
    static void recordEra(KVStoryEventPort& story, int era);
    static void closeFirstEra(KVStoryEventPort& story);
    static void closeCoalitionEra(KVStoryEventPort& story);
    static void closePlagueEra(KVStoryEventPort& story);
    static void rewardPlagueCure(KVStoryEventPort& story);
    static void closeBroodEra(KVStoryEventPort& story);
    static void closeHouseEra(KVStoryEventPort& story);
    static void openFirstEra(KVStoryEventPort& story);
    static void openCoalitionEra(KVStoryEventPort& story);
    static void openPlagueEra(KVStoryEventPort& story);
    static void openBroodEra(KVStoryEventPort& story);
    static void openConsolidation(KVStoryEventPort& story);
    static void openDissension(KVStoryEventPort& story);
    // A coin that, on heads, lets the director's next era stage offer eras.
    static void maybeEndPause(KVStoryEventPort& story);
    static void writeEraNews(KVStoryEventPort& story, const std::string& text);
};
