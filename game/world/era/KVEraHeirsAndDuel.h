// The later stage of the court arc (codes 5310 to 5414): two heirs of a
// noble house appear as story contacts 5003 and 5002 on the captain's side,
// sworn enemies of story contact 5004; the Duel of Assassins gains points;
// crew fights start from fixed BlockCrewCombat rows; and the stage's
// missions, quest timers and flags close.
#pragma once

class KVEGameContactModel;
class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;

class KVEraHeirsAndDuel {
public:
    static void install(KVEraEvents& events);

    // Two links of enmity, heir to rival first, each replacing any earlier
    // link in its direction.
    static void swearEnmity(KVEraStoryKit& kit, KVEGameContactModel* heir, KVEGameContactModel* rival);

private:
    static void heirsMission(KVRegionMap& map, int);
    static void ambushMissionEnds(KVRegionMap& map, int);
    static void heirsStageCloses(KVRegionMap& map, int);
    static void omen(KVRegionMap& map, int);
    static void firstHeir(KVRegionMap& map, int);
    static void duelBlow(KVRegionMap& map, int);
    static void secondStageCloses(KVRegionMap& map, int);
    static void secondHeir(KVRegionMap& map, int);
    static void escortMissionEnds(KVRegionMap& map, int);
    static void courtyardFight(KVRegionMap& map, int);
    static void missionFight(KVRegionMap& map, int);

    // The new heir's row (template, face, standing, story id, zone) stored
    // with its contact block, known traits, links and enmity; its row.
    static KVEGameContactModel* seatHeir(KVEraStoryKit& kit, int storyId, int templateId, const char* name,
                                         int influence, int rep, int zoneId, int contactBlock, const int (&traits)[3]);
};
