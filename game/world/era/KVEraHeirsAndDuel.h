// The later stage of the court arc (codes 5310 to 5414): two heirs of a
// noble house appear as story contacts 5003 and 5002 on the captain's side,
// sworn enemies of story contact 5004; the Duel of Assassins gains points;
// crew fights start from fixed BlockCrewCombat rows; and the stage's
// missions, quest timers and flags close.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraHeirsAndDuel {
public:
    static void install(KVStoryEvents& events);

private:
    static void heirsMission(KVStoryEventPort& story, int);
    static void ambushMissionEnds(KVStoryEventPort& story, int);
    static void heirsStageCloses(KVStoryEventPort& story, int);
    static void omen(KVStoryEventPort& story, int);
    static void firstHeir(KVStoryEventPort& story, int);
    static void duelBlow(KVStoryEventPort& story, int);
    static void secondStageCloses(KVStoryEventPort& story, int);
    static void secondHeir(KVStoryEventPort& story, int);
    static void escortMissionEnds(KVStoryEventPort& story, int);
    static void courtyardFight(KVStoryEventPort& story, int);
    static void missionFight(KVStoryEventPort& story, int);

    // The new heir (template, face, standing, story id, zone) stored with
    // its contact block, known traits, links and enmity with story contact
    // 5004.
    static void seatHeir(KVStoryEventPort& story, int storyId, int templateId, const char* name, int influence, int rep,
                         int zoneId, int contactBlock, const int (&traits)[3]);
};
