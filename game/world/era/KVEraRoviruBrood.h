// The roviru brood awakening: the brood arc's recurring pressure block,
// its contacts and their missions, a xeno cargo cache, a razed world and
// the sightings around the brood's home, a ruinous attack on the ship, a
// Dadirer officer who joins the crew, the brood's progress score, and the
// closing of the brood missions with their three endings.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;
struct KVStoryContactSketch;

// The highest the brood's progress score goes (the brood is beaten).
constexpr int kBroodProgressMax = 100;

class KVEraRoviruBrood {
public:
    static void install(KVStoryEvents& events);

private:
    static void pressureScheduled(KVStoryEventPort& story, int);
    static void broodBranch(KVStoryEventPort& story, int);
    static void davuvoScout(KVStoryEventPort& story, int);
    static void localHunter(KVStoryEventPort& story, int);
    static void localSmuggler(KVStoryEventPort& story, int);
    static void localWarden(KVStoryEventPort& story, int);
    static void dadirerOfficer(KVStoryEventPort& story, int);
    static void xenoCache(KVStoryEventPort& story, int);
    static void broodAssault(KVStoryEventPort& story, int);
    static void broodContactsMove(KVStoryEventPort& story, int);
    static void broodBeaten(KVStoryEventPort& story, int);
    static void pressurePushedBack(KVStoryEventPort& story, int);
    static void officerJoins(KVStoryEventPort& story, int);
    static void worldRazed(KVStoryEventPort& story, int);
    static void shipMauled(KVStoryEventPort& story, int);
    static void broodMissionsClosed(KVStoryEventPort& story, int);
    template <int Ending>
    static void missionEndsInBattle(KVStoryEventPort& story, int) {
        closeInBattle(story, Ending);
    }
    static void missionEndsInFlight(KVStoryEventPort& story, int);

    // Cuts the brood missions' fighting stages, keeps the ending, ends the
    // pending combats and makes the last block due.
    static void closeInBattle(KVStoryEventPort& story, int ending);

    // A brood contact at the zone, unless it exists or the ship travels;
    // its id, 0 when none was made.
    static int createBroodContact(KVStoryEventPort& story, KVStoryContactSketch& sketch, int zoneId);
    // A local contact of the landed zone's faction with the faction trait,
    // then the story mission it offers.
    static void createLocalContact(KVStoryEventPort& story, KVStoryContactSketch& sketch, int mission);
    // The mission ending of the code is kept (known, paying 1240800) and
    // the other two are deleted.
    static void keepEnding(KVStoryEventPort& story, int ending);
    // Block 9109 at the zone flag 9013 names.
    static void finalBlockAtMarkedZone(KVStoryEventPort& story);
    // The brood's score set to the value held within 0 and its maximum.
    static void setBroodScore(KVStoryEventPort& story, int value);
};
