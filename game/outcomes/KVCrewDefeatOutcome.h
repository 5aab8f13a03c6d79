// The rules of a lost crew fight as its defeat screen opens, apart from the
// screen: the defeat counted (and the xeno defeat), and when boarders beat
// us on our own ship what they did there: the struck compartment sabotaged
// (one draw), Crippling Dread on our ship; after a defeat whose boarders
// went for the hold, all of our cargo taken. Each step writes the save and
// reports its rows through KVOutcomeReports; what it asks of the running
// game goes through KVRunningGame. It includes no engine node and no UI
// header, so it runs on a launched game without a stage.
#pragma once

#include "db/KVGameContext.h"

class KVEGameCombatPendingModel;
class KVOutcomeReports;
class KVRunningGame;

// resAltTypeId of a defeat whose boarders stole our hold.
constexpr int kCrewDefeatCargoStolen = 1001;

// What the rules work on; none of it is owned.
struct KVCrewDefeatSetup {
    KVGameContext context;
    KVEGameCombatPendingModel* pending = nullptr;  // the lost fight's row
    KVRunningGame* game = nullptr;
    KVOutcomeReports* reports = nullptr;
};

class KVCrewDefeatOutcome {
public:
    explicit KVCrewDefeatOutcome(const KVCrewDefeatSetup& setup) : setup(setup) {}

    // Everything the defeat costs as it opens, in the order it always came.
    void applyDefeat();
    // True when the fight was fought aboard our own ship.
    bool boardedOurShip();

private:
    void countScore(int scoreType);
    void applyBoarders();
    void sabotageStruckCompartment();
    void loseHold();

    KVCrewDefeatSetup setup;
};
