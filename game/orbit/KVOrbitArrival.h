// What arriving in orbit does, run while the orbit screen is built: the
// visit to the world is recorded (the first one scores, writes the captain's
// log and may fire arrival talents), and when the ship has just arrived the
// world's system condition acts on it: a meteor storm, xeno spores or an
// ion storm damage the ship and the crew unless a ready talent shields them,
// and a ready scouting talent may learn a rumor. Its messages go to the
// orbit screen's event list.
#pragma once

class KVETalentModel;
class KVWorldOrbit;

class KVOrbitArrival {
public:
    explicit KVOrbitArrival(KVWorldOrbit& orbit) : orbit(orbit) {}

    // Counts the visit; the first visit scores and is logged.
    void recordVisit();
    // The system condition's effects and the scouting talent.
    void applyArrivalEffects();

private:
    // Each answers whether a talent shielded the ship in a way that skips
    // the scouting talent (only the meteor storm's does).
    bool meteorStorm();
    void xenoSpores();
    void ionStorm();
    void scoutingTalent();

    // A meteor-storm talent the crew can use now, or null.
    KVETalentModel* meteorTalent();
    // Adds a talent's ship's-log entry to the event list.
    void logTalent(const char* text, KVETalentModel* talent);
    void logPlain(const char* text);
    int turn();
    int shipId();

    KVWorldOrbit& orbit;
};
