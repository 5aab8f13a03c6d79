// The crimson pox plague: first infections spreading unseen through random
// zones, a crew member falling ill, the plague's medical contact (story
// contact 8007), a passenger who carried the disease (story contact 8010)
// and the outbreak at her zone, a plague blockade of the landed world, and
// the follow-up block of the plague's next turn.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;
struct KVStoryContactSketch;

class KVEraCrimsonPox {
public:
    static void install(KVStoryEvents& events);

    // Up to 10 random zones are tried until 2 were infected: a zone with
    // no rumor that is not of type 9 gets a hidden first-infections rumor.
    // The number of zones infected.
    static int spreadFirstInfections(KVStoryEventPort& story);

private:
    static void plagueBranch(KVStoryEventPort& story, int);
    static void quietTurn(KVStoryEventPort& story, int);
    static void doctorLeaves(KVStoryEventPort& story, int);
    static void crewFallsIll(KVStoryEventPort& story, int);
    static void medicAppears(KVStoryEventPort& story, int);
    static void passengerAppears(KVStoryEventPort& story, int);
    static void passengerOutbreak(KVStoryEventPort& story, int);
    static void blockade(KVStoryEventPort& story, int);
    static void contagionTouchesCrew(KVStoryEventPort& story, int);
    static void localMedic(KVStoryEventPort& story, int);
    static void nextPlagueTurn(KVStoryEventPort& story, int);
    static void infectionsSpread(KVStoryEventPort& story, int);

    // A plague rumor's last turn: 502 to 1200 turns from now.
    static int plagueRumorEnding(KVStoryEventPort& story);
    // A landed-zone contact of the plague with its faction trait; its id,
    // 0 when none was made.
    static int createPlagueContact(KVStoryEventPort& story, KVStoryContactSketch& sketch);
};
