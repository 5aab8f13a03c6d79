// Three vignettes of the story's later years: a collector (story contact
// 3100) with two missions, a researcher (story contact 3150) whose
// missions run on deadlines tied to a pending block, with a Rezaz enforcer
// (story contact 3165), and a House Vidive affair (story contact 3200)
// with two House Vidive agents (story contacts 3210 and 3212).
#pragma once

class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;
struct KVStoryContactSketch;

class KVEraVignettes3100 {
public:
    static void install(KVEraEvents& events);

private:
    // The collector.
    static void collectorAppears(KVRegionMap& map, int);
    static void collectorSecondMission(KVRegionMap& map, int);
    static void collectorFirstMission(KVRegionMap& map, int);
    static void collectorDealClosed(KVRegionMap& map, int);
    static void collectorDealRefused(KVRegionMap& map, int);
    static void collectorDeadlineAtBlock(KVRegionMap& map, int);
    static void collectorSecondDropped(KVRegionMap& map, int);
    static void collectorFirstDropped(KVRegionMap& map, int);
    static void collectorFirstTimer(KVRegionMap& map, int);
    static void collectorSecondTimer(KVRegionMap& map, int);
    static void collectorFirstAbandoned(KVRegionMap& map, int);
    // The researcher.
    static void researcherAppears(KVRegionMap& map, int);
    static void researcherMissionsDropped(KVRegionMap& map, int);
    static void researchPostponed(KVRegionMap& map, int);
    static void researchResumed(KVRegionMap& map, int);
    static void researchBranchesDropped(KVRegionMap& map, int);
    static void researchConfigMission(KVRegionMap& map, int);
    static void researchClosed(KVRegionMap& map, int);
    static void researchLastDropped(KVRegionMap& map, int);
    static void researchFirstDropped(KVRegionMap& map, int);
    static void enforcerAppears(KVRegionMap& map, int contactType);
    // The House Vidive affair.
    static void affairAppears(KVRegionMap& map, int);
    static void affairMissionsDropped(KVRegionMap& map, int);
    static void affairEnded(KVRegionMap& map, int);
    static void affairMissionDropped(KVRegionMap& map, int);
    static void vidiveAgentSent(KVRegionMap& map, int);
    static void vidiveAgentCourted(KVRegionMap& map, int);

    // A contact at the landed zone of its faction, unless its story contact
    // exists or the ship travels; its id, 0 when none was made.
    static int createAtLandedZone(KVEraStoryKit& kit, KVStoryContactSketch& sketch);
    // A House Vidive agent of the story id and face, created a season ago.
    static void createVidiveAgent(KVEraStoryKit& kit, int storyId, int faceId, const char* name);
    // Clears quest timer 3151, sets it at the turn and makes block 3150 due then.
    static void researchDueAt(KVEraStoryKit& kit, int turn);
    static void clearTimers(KVEraStoryKit& kit, int first, int second);
};
