// The arc of the Highwind Orbital (codes 5001 to 5021): story contact 5001
// gives the captain the arc's missions and is pointed at its goals, the
// arc's blocks and quest timers pace it, and the bombing of the orbital
// research station of story contact 5004's faction is announced while the
// ship sets off for the scene.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraHighwindOrbital {
public:
    static void install(KVEraEvents& events);

private:
    static void firstOffer(KVRegionMap& map, int);
    static void patronTakesOver(KVRegionMap& map, int);
    static void offerWithdrawn(KVRegionMap& map, int);
    static void stationBlocks(KVRegionMap& map, int);
    static void patronRewards(KVRegionMap& map, int amount);
    static void patronDisappointed(KVRegionMap& map, int);
    static void stationTimer(KVRegionMap& map, int);
    static void patronAngered(KVRegionMap& map, int);
    static void patronAimsEscort(KVRegionMap& map, int);
    static void patronAimsInquiry(KVRegionMap& map, int);
    static void patronAimsReckoning(KVRegionMap& map, int);
    static void witnessFlags(KVRegionMap& map, int);
    static void bombing(KVRegionMap& map, int);
    static void courtClosed(KVRegionMap& map, int);
    static void offerLapsed(KVRegionMap& map, int);
    static void factionContactKnown(KVRegionMap& map, int);
    static void courtMissionsEnd(KVRegionMap& map, int);

    // Story contact 5001 (read without a test) less rep, pointed at goal 5010.
    static void patronLosesFaith(KVRegionMap& map, int repLoss);
    // Story contact 5001 (read without a test) pointed at the story mission.
    static void aimPatron(KVRegionMap& map, int missionId);
    static void closeOffer(KVRegionMap& map);
};
