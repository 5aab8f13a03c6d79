// A contact's underworld episode: the contact the story names (flag 2083)
// takes on the goal of mission 2081, two zones of nearby factions are
// marked, a progress counter climbs stage by stage, and the episode ends
// with shortages at the marked zones or quietly.
#pragma once

#include <vector>

class KVStoryEventPort;
class KVStoryEvents;

class KVEraUnderworldGoals {
public:
    static void install(KVStoryEvents& events);

private:
    static void episodeStarts(KVStoryEventPort& story, int);
    static void stageReached(KVStoryEventPort& story, int);
    static void conditionMet(KVStoryEventPort& story, int);
    static void goalReached(KVStoryEventPort& story, int);
    static void episodeDropped(KVStoryEventPort& story, int);

    // The episode's contact (flag 2083's status, its _id); 0 when there is
    // none.
    static int episodeContact(KVStoryEventPort& story);
    // Marks a zone of a random one of the nearby factions under the flag.
    static void markZone(KVStoryEventPort& story, const std::vector<int>& factions, int flag);
    // A shortage at the marked zone of the flag, when the flag is present.
    static void shortageAt(KVStoryEventPort& story, int flag);
};
