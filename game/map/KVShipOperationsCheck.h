// One step of a voyage on the region map (the handler of the queued ship
// operations action): how many turns the step took, how much fuel it burned
// and which travel event struck, drawn from the weighted travel-event table.
// The event's outcome becomes one ship's-log entry and further queued map
// actions (hull damage, wounds, spirit loss, experience, encounters,
// mutiny, rumors). This is the only place where travelling advances the
// game's turn.
#pragma once

#include "game/map/KVShipOperationTests.h"

class KVEWeightedRoller;
class KVRegionMap;
struct KVVoyageStep;

class KVShipOperationsCheck {
public:
    explicit KVShipOperationsCheck(KVRegionMap& map);
    ~KVShipOperationsCheck();
    KVShipOperationsCheck(const KVShipOperationsCheck&) = delete;
    KVShipOperationsCheck& operator=(const KVShipOperationsCheck&) = delete;

    // Runs one voyage step.
    void runShipOperations();

    // The travel-event table (retained), rebuilt whenever the map is shown.
    KVEWeightedRoller* getTravelEventRoller() const { return travelEventRoller; }
    void setTravelEventRoller(KVEWeightedRoller* roller);
    // The die rolled against the engine's speed: 46, or 41 for a captain
    // with the fast-hands trait.
    int getShipOpsDieSize() const { return shipOpsDieSize; }
    void setShipOpsDieSize(int size) { shipOpsDieSize = size; }
    // Encounters queued by the last stopping step; encounters wait while
    // it is non-zero.
    int getEncounterHold() const { return encounterHold; }
    void setEncounterHold(int hold) { encounterHold = hold; }

private:
    struct Preparation {
        int dieRoll = 0;
        int fuelBurn = 0;
        int extraSpiritLoss = 0;
        bool drifting = false;
    };

    Preparation prepare(KVVoyageStep& step);
    double dangerOfRegion(int minLevel);
    void applyQuadrantRumor(KVVoyageStep& step, Preparation& prep);
    void runEvent(int event, KVVoyageStep& step);
    void mutiny(KVVoyageStep& step);
    bool encounterAllowed(int event);
    void encounter(int event, KVVoyageStep& step);
    void queueRumorLifecycle();
    void finishStep(KVVoyageStep& step, const Preparation& prep);
    void settleCrewHarm(KVVoyageStep& step, const Preparation& prep);
    void postStepEntry(KVVoyageStep& step);
    void touchesOff();
    int turn();

    KVRegionMap& map;
    KVShipOperationTests tests;
    KVEWeightedRoller* travelEventRoller = nullptr;  // retained; the travel events by weight
    int shipOpsDieSize = 46;                         // die rolled against the engine's speed
    int encounterHold = 0;                           // encounters of the last stopping step
};
