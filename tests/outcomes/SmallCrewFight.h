// A crew fight's result on a small save: our ship fitted out with her hull's
// components, our crew of four aboard (the captain first, the second at 20
// morale), and for each case a crew fight of the seeded tables (CrewResult)
// against a new beaten ship fitted out alike, its raiders aboard her when
// we boarded her.
// The running game answers from the save (SmallSaveGame). Header only.
#pragma once

#include <string>

#include "CrewResultRows.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveGame.h"

class SmallCrewFight : public SmallResultSave {
protected:
    // Our hull, and the beaten ship's.
    static constexpr int kHull = 3;

    void SetUp() override {
        SmallResultSave::SetUp();
        ourShipId = addFittedShip(kHull, 0, "Kestrel");
        crew = addShipCrew(ourShipId, {"Wren Calder", "Ada Moss", "Bo Lund", "Cy Ferro"});
        // The second in low spirits: a won fight lifts her to its floor.
        keptChange(rowFormat("UPDATE Character SET spirit = 20 WHERE _id = %d;", crew[1]));
    }
    // The fight's rows against a new beaten ship of the fight's faction, the
    // newest ship; the pending row's id.
    int addCrewResult(const CrewResult& fight) {
        enemyShipId = addFittedShip(kHull, fight.faction, "Grey Talon");
        const bool boarded = fight.where == CrewResult::BoardedEnemy;
        const int shipId = boarded ? enemyShipId : fight.where == CrewResult::BoardedOurs ? ourShipId : 0;
        return addCrewFight(fight.state, shipId, fight.turns, fight.faction, ourShipId, fight.ours, fight.raiders,
                            boarded ? enemyShipId : 0);
    }

    DeferredSyncs syncs;
    int ourShipId = 0;
    int enemyShipId = 0;
    std::vector<int> crew;  // our members' character ids, the captain first
    RecordedReports reports;
};
