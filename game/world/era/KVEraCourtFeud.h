// The court case between two noble houses and the feud that follows (codes
// 5100 to 5205): a noble of the court appears as story contact 5100, the
// verdict turns into a Duel of Assassins between the captain's faction and
// story contact 5004's, story character 5000 joins the crew when the court
// arc closes, and the arc's missions, blocks and standings settle.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraCourtFeud {
public:
    static void install(KVEraEvents& events);

private:
    static void courtNoble(KVRegionMap& map, int);
    static void verdict(KVRegionMap& map, int argument);
    static void courtTimer(KVRegionMap& map, int);
    static void courtMissionEnds(KVRegionMap& map, int);
    static void courtClosed(KVRegionMap& map, int);
    static void patronShamed(KVRegionMap& map, int);
    static void patronSlighted(KVRegionMap& map, int);
    static void duelEnds(KVRegionMap& map, int);
    static void heirMissionEnds(KVRegionMap& map, int);

    // The zone of the world under the ship; -1 when the ship is on no world.
    static int zoneUnderShip(KVRegionMap& map, int fallback);
    // Story contact 5001 (read without a test) less rep, its faction less
    // standing, and story contact 5004 (read without a test) more influence.
    static void patronSlightedBy(KVRegionMap& map, int repLoss, int standingLoss, int rivalInfluence);
};
