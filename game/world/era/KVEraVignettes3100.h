// Three vignettes of the story's later years: a collector (story contact
// 3100) with two missions, a researcher (story contact 3150) whose
// missions run on deadlines tied to a pending block, with a Rezaz enforcer
// (story contact 3165), and a House Vidive affair (story contact 3200)
// with two House Vidive agents (story contacts 3210 and 3212).
#pragma once

class KVStoryEventPort;
class KVStoryEvents;
struct KVStoryContactSketch;

class KVEraVignettes3100 {
public:
    static void install(KVStoryEvents& events);

private:
    // The collector.
    static void collectorAppears(KVStoryEventPort& story, int);
    static void collectorSecondMission(KVStoryEventPort& story, int);
    static void collectorFirstMission(KVStoryEventPort& story, int);
    static void collectorDealClosed(KVStoryEventPort& story, int);
    static void collectorDealRefused(KVStoryEventPort& story, int);
    static void collectorDeadlineAtBlock(KVStoryEventPort& story, int);
    static void collectorSecondDropped(KVStoryEventPort& story, int);
    static void collectorFirstDropped(KVStoryEventPort& story, int);
    static void collectorFirstTimer(KVStoryEventPort& story, int);
    static void collectorSecondTimer(KVStoryEventPort& story, int);
    static void collectorFirstAbandoned(KVStoryEventPort& story, int);
    // The researcher.
    static void researcherAppears(KVStoryEventPort& story, int);
    static void researcherMissionsDropped(KVStoryEventPort& story, int);
    static void researchPostponed(KVStoryEventPort& story, int);
    static void researchResumed(KVStoryEventPort& story, int);
    static void researchBranchesDropped(KVStoryEventPort& story, int);
    static void researchConfigMission(KVStoryEventPort& story, int);
    static void researchClosed(KVStoryEventPort& story, int);
    static void researchLastDropped(KVStoryEventPort& story, int);
    static void researchFirstDropped(KVStoryEventPort& story, int);
    static void enforcerAppears(KVStoryEventPort& story, int contactType);
    // The House Vidive affair.
    static void affairAppears(KVStoryEventPort& story, int);
    static void affairMissionsDropped(KVStoryEventPort& story, int);
    static void affairEnded(KVStoryEventPort& story, int);
    static void affairMissionDropped(KVStoryEventPort& story, int);
    static void vidiveAgentSent(KVStoryEventPort& story, int);
    static void vidiveAgentCourted(KVStoryEventPort& story, int);

    // A contact at the landed zone of its faction, unless its story contact
    // exists or the ship travels; its id, 0 when none was made.
    static int createAtLandedZone(KVStoryEventPort& story, KVStoryContactSketch& sketch);
    // A House Vidive agent of the story id and face, created a season ago.
    static void createVidiveAgent(KVStoryEventPort& story, int storyId, int faceId, const char* name);
    // Clears quest timer 3151, sets it at the turn and makes block 3150 due then.
    static void researchDueAt(KVStoryEventPort& story, int turn);
    static void clearTimers(KVStoryEventPort& story, int first, int second);
};
