// A crew fight's result on a small save: our ship and a beaten one, both
// fitted out with their hull's components, our crew of four aboard (the
// captain first, the second at 20 morale), and a crew fight of the seeded tables (CrewResult) written
// between them, its raiders aboard the beaten ship when we boarded her.
// The running game answers from the save (SmallSaveCrew). Header only.
#pragma once

#include <string>

#include "CrewResultRows.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"
#include "tests/support/combat/SmallSaveCrew.h"

class SmallCrewFight : public SmallResultSave {
protected:
    // Our hull, and the beaten ship's.
    static constexpr int kHull = 8;

    void SetUp() override {
        SmallResultSave::SetUp();
        ourShipId = addFittedShip(kHull, 0, "Kestrel");
        enemyShipId = addFittedShip(kHull, 2, "Grey Talon");
        crew = addShipCrew(ourShipId, {"Wren Calder", "Ada Moss", "Bo Lund", "Cy Ferro"});
        // The second in low spirits: a won fight lifts her to its floor.
        changeSave(rowFormat("UPDATE Character SET spirit = 20 WHERE _id = %d;", crew[1]));
    }
    // The fight's rows; the pending row's id.
    int addCrewResult(const CrewResult& fight) {
        const bool boarded = fight.where == CrewResult::BoardedEnemy;
        const int shipId = boarded ? enemyShipId : fight.where == CrewResult::BoardedOurs ? ourShipId : 0;
        changeSave(rowFormat("UPDATE GameShip SET factionId = %d WHERE _id = %d;", fight.faction, enemyShipId));
        return addCrewFight(fight.state, shipId, fight.turns, fight.faction, ourShipId, fight.ours, fight.raiders,
                            boarded ? enemyShipId : 0);
    }
    SaveQuery query() {
        return [this](const std::string& sql) { return savedValue(sql); };
    }

    int ourShipId = 0;
    int enemyShipId = 0;
    std::vector<int> crew;  // our members' character ids, the captain first
    RecordedReports reports;
};
