// The story's small, reusable world effects (codes 10 to 23, 50, 52 and 53):
// the story counter, standing with a faction, a story contact's regard, a
// new local contact, postponed story blocks and an empty news item; and the
// three trade alliances (codes 163, 165 and 166), each of which ends the old
// relations of three factions and binds them pair by pair.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraWorldEffects {
public:
    static void install(KVEraEvents& events);

    static void raiseStoryCounter(KVRegionMap& map, int amount);
    static void postponeZoneBlock(KVRegionMap& map, int blockId);
    static void postponeGameBlock(KVRegionMap& map, int blockId);
    // Ends the three pairs' relations, then forms the alliance of each pair.
    static void formAlliance(KVRegionMap& map, const int (&pairs)[3][2], int conflictType, const char* news);

private:
    static void counterFive(KVRegionMap& map, int);
    static void counterTwenty(KVRegionMap& map, int);
    static void counterFifty(KVRegionMap& map, int);
    static void zudorGain(KVRegionMap& map, int amount);
    static void factionLoss(KVRegionMap& map, int factionId);
    static void factionGain(KVRegionMap& map, int factionId);
    static void contactCools(KVRegionMap& map, int storyId);
    static void contactWarms(KVRegionMap& map, int storyId);
    static void localContact(KVRegionMap& map, int contactType);
    static void postponeZone(KVRegionMap& map, int blockId);
    static void postponeGame(KVRegionMap& map, int blockId);
    static void emptyNews(KVRegionMap& map, int);
    static void zudenConcord(KVRegionMap& map, int);
    static void skylineAccord(KVRegionMap& map, int);
    static void zuchoMilAccord(KVRegionMap& map, int);
};
