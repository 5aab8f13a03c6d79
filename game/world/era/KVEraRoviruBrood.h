// The roviru brood awakening: the brood arc's recurring pressure block,
// its contacts and their missions, a xeno cargo cache, a razed world and
// the sightings around the brood's home, a ruinous attack on the ship, a
// Dadirer officer who joins the crew, the brood's progress score, and the
// closing of the brood missions with their three endings.
#pragma once

class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;
struct KVStoryContactSketch;

// The highest the brood's progress score goes (the brood is beaten).
constexpr int kBroodProgressMax = 100;

class KVEraRoviruBrood {
public:
    static void install(KVEraEvents& events);

private:
    static void pressureScheduled(KVRegionMap& map, int);
    static void broodBranch(KVRegionMap& map, int);
    static void davuvoScout(KVRegionMap& map, int);
    static void localHunter(KVRegionMap& map, int);
    static void localSmuggler(KVRegionMap& map, int);
    static void localWarden(KVRegionMap& map, int);
    static void dadirerOfficer(KVRegionMap& map, int);
    static void xenoCache(KVRegionMap& map, int);
    static void broodAssault(KVRegionMap& map, int);
    static void broodContactsMove(KVRegionMap& map, int);
    static void broodBeaten(KVRegionMap& map, int);
    static void pressurePushedBack(KVRegionMap& map, int);
    static void officerJoins(KVRegionMap& map, int);
    static void worldRazed(KVRegionMap& map, int);
    static void shipMauled(KVRegionMap& map, int);
    static void broodMissionsClosed(KVRegionMap& map, int);
    template <int Ending>
    static void missionEndsInBattle(KVRegionMap& map, int) {
        closeInBattle(map, Ending);
    }
    static void missionEndsInFlight(KVRegionMap& map, int);

    // Cuts the brood missions' fighting stages, keeps the ending, ends the
    // pending combats and makes the last block due.
    static void closeInBattle(KVRegionMap& map, int ending);

    // A brood contact at the landed zone (or the story's zone), unless it
    // exists or the ship travels; its id, 0 when none was made.
    static int createBroodContact(KVEraStoryKit& kit, KVStoryContactSketch& sketch, int zoneId);
    // A local contact of the landed zone's faction with the faction trait,
    // then the story mission it offers.
    static void createLocalContact(KVRegionMap& map, KVStoryContactSketch& sketch, int mission);
    // The mission ending of the code is kept (known, paying 1240800) and
    // the other two are deleted.
    static void keepEnding(KVEraStoryKit& kit, int ending);
    // Block 9109 at the zone flag 9013 names.
    static void finalBlockAtMarkedZone(KVEraStoryKit& kit);
};
