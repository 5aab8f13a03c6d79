// The crimson pox plague: first infections spreading unseen through random
// zones, a crew member falling ill, the plague's medical contact (story
// contact 8007), a passenger who carried the disease (story contact 8010)
// and the outbreak at her zone, a plague blockade of the landed world, and
// the follow-up block of the plague's next turn.
#pragma once

class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;
struct KVStoryContactSketch;

class KVEraCrimsonPox {
public:
    static void install(KVEraEvents& events);

    // Up to 10 random zones are tried until 2 were infected: a zone with
    // no rumor that is not of type 9 gets a hidden first-infections rumor.
    // The number of zones infected.
    static int spreadFirstInfections(KVRegionMap& map);

private:
    static void plagueBranch(KVRegionMap& map, int);
    static void quietTurn(KVRegionMap& map, int);
    static void doctorLeaves(KVRegionMap& map, int);
    static void crewFallsIll(KVRegionMap& map, int);
    static void medicAppears(KVRegionMap& map, int);
    static void passengerAppears(KVRegionMap& map, int);
    static void passengerOutbreak(KVRegionMap& map, int);
    static void blockade(KVRegionMap& map, int);
    static void contagionTouchesCrew(KVRegionMap& map, int);
    static void localMedic(KVRegionMap& map, int);
    static void nextPlagueTurn(KVRegionMap& map, int);
    static void infectionsSpread(KVRegionMap& map, int);

    // A plague rumor's last turn: 502 to 1200 turns from now.
    static int plagueRumorEnding(KVEraStoryKit& kit);
    // A landed-zone contact of the plague with its faction trait; its id,
    // 0 when none was made.
    static int createPlagueContact(KVEraStoryKit& kit, KVStoryContactSketch& sketch);
};
